/*
 * Turns skills, aim and timing into the numbers of a stroke, with no state of its own. The swing
 * code picks a stroke and its duration, height and power first; on contact, the distance from the
 * hit spot becomes a quality, and Launch combines that with the timing verdict into a velocity.
 * Better contact raises both speed and rise, within fixed limits.
 */
#include "match/field/batting/shot.h"

#include <algorithm>
#include <cmath>

#include "match/rules/difficulty.h"

namespace shot {
namespace {

constexpr float kFastestLaunch = 28;
constexpr float kFastestRise = 29;
constexpr float kSweetSpotRadius = 0.5f;

bool Between(float value, float low, float high) {
    return low < value && value < high;
}

float TimingFactor(const Contact& contact) {
    switch (contact.timing) {
        case Timing::Good: return (contact.slog ? 2 : 3.5f) * contact.batterPower / 100;
        case Timing::Edge: return 0.23f;
        default: return 0.33f;
    }
}

}  // namespace

std::optional<Stroke> ChooseStroke(float angle, bool leftHanded, bool anyAngle) {
    // A left-hander is a right-hander in a mirror.
    const float side = leftHanded ? -1 : 1;
    // A left-hander's angle of 60 becomes -60, giving Cover with a yaw of +54.
    const float aim = angle * side;
    if (Between(aim, -135, -30)) return Stroke{"Cover", 0, -54 * side, 3, 2.8f};
    if (Between(aim, 10, 135)) return Stroke{"Sweep", 1, 80 * side, 2, 1.6f};
    // Sweep has already taken the aims between 10 and 135, so hit spot 3 serves only those from
    // 135 up to 145.
    if (anyAngle || Between(std::abs(aim), 135, 180))
        return Stroke{"Straight", Between(aim, 110, 145) ? 3 : 2, 0, 4, 2.8f};
    return std::nullopt;
}

float TimingWindow(Match::DifficultyMode difficulty, float timing, float confidence, bool slog) {
    const float window = ByDifficulty(difficulty, timing * 0.007f, timing * 0.0045f * confidence / 100,
                                      timing * 0.0042f * confidence / 100);
    return slog ? 0.6f * window : window;
}

float Closeness(engine::Vec3 ball, engine::Vec3 bat, float window) {
    // The 0.001 keeps a zero window from dividing by zero.
    return engine::LengthSquared(ball - (bat + engine::Vec3{0, 0, 0.85f})) * 0.01f / (window + 0.001f);
}

float Power(float batterPower, float aggression, float heldTime, float lowest) {
    // Power 80, aggression 60 and 0.5 held give 80 * 0.5 * 2 / 100 = 0.8.
    return std::clamp(batterPower * heldTime * (aggression / 100 + 1.4f) / 100, lowest, 1.f);
}

float SwingSeconds(Match::DifficultyMode difficulty, float length, float timing, bool slog) {
    const float seconds = length / (timing / 100);
    return slog ? seconds / ByDifficulty(difficulty, 1.f, 1.25f, 1.3f) : seconds;
}

float Height(float lastQuality, float power, bool slog) {
    return slog ? lastQuality * 25 * power : (1.12f - lastQuality) * power;
}

float Quality(float distanceFromHitSpot) {
    // Anything within 0.5 counts as the middle, quality 1; at 1 unit it is 0.5. The max also rules
    // out a zero divisor.
    return kSweetSpotRadius / std::max(distanceFromHitSpot, kSweetSpotRadius);
}

engine::Vec3 Launch(const Contact& contact) {
    const float power =
        contact.shotPower * contact.quality * contact.confidence / 100 * TimingFactor(contact);
    const float slowest = ByDifficulty(contact.difficulty, 15.f, 12.5f, 12.5f * contact.confidence / 100);
    const float speed = std::clamp(power, slowest, kFastestLaunch);
    const float loft = std::min(contact.quality * contact.quality * std::abs(contact.shotHeight), 35.f);
    return {speed * contact.aim.x, std::min(speed * loft, kFastestRise), speed * contact.aim.z};
}

}  // namespace shot
