/*
 * Computes a delivery from the bowler's record, the difficulty and random draws passed in by the
 * caller, so equal inputs give equal results. Base speed feeds both the release speed and the
 * elevation; the line feeds the swing.
 */
#include "match/field/bowling/delivery.h"

#include <algorithm>

#include "match/rules/difficulty.h"

namespace delivery {
namespace {

constexpr float kTopKph = 160;
constexpr float kSlowestRelease = 20;
constexpr float kLeftSideLine = 4;
constexpr float kRightSideLine = -7;
constexpr float kWidestStray = 7;
constexpr float kSpinnersLoop = 4;
constexpr int kSwingSkill = 80;

float Signed(float draw) {
    return 2 * draw - 1;
}

}  // namespace

bool IsSpin(BowlerType type) {
    return type == BowlerType::OffSpin || type == BowlerType::LegSpin;
}

float BaseSpeed(const Cricketer& bowler, float topSpeed) {
    // Speed 80 with a top speed of 32 gives 32 * 1.25 * 80 / 160 = 20.
    if (IsSpin(bowler.bowl_Type)) return topSpeed * 1.25f * bowler.bowl_Speed / kTopKph;
    return topSpeed * std::clamp(bowler.bowl_Speed, 115, 200) / kTopKph;
}

float RunUpFactor(BowlerType type) {
    if (IsSpin(type)) return 0.7f;
    return type == BowlerType::Medium ? 0.85f : 1;
}

float ReleaseSpeed(float baseSpeed, Match::DifficultyMode difficulty, float draw) {
    const float pace = ByDifficulty(difficulty, 0.8f, 0.95f, 1.f);
    return std::max(baseSpeed * pace * (0.94f + 0.06f * draw), kSlowestRelease);
}

bool TakesRightSide(bool leftArm, float draw) {
    return draw > (leftArm ? 0.4f : 0.6f);
}

float Looseness(int skill, float draw) {
    // At skill 80 a draw above 0.792 is loose, about one ball in five; even skill 100 leaves 1%.
    return draw > skill * 0.99f / 100 ? 1.5f : 1;
}

float Line(bool rightSideOfWicket, float accuracy, float looseness, float draw) {
    const float control = accuracy * accuracy * accuracy;
    // Accuracy 0.8 cubed is 0.512, so the ball strays up to 4.4 degrees, or 6.6 when loose. Zero
    // accuracy takes the cap instead of dividing by zero.
    const float stray = control > 0 ? std::min(looseness * 2.24f / control, kWidestStray) : kWidestStray;
    return (rightSideOfWicket ? kRightSideLine : kLeftSideLine) + Signed(draw) * stray;
}

float Elevation(BowlerType type, float baseSpeed, float maxPitchChange, float draw) {
    const float elevation = 30 - baseSpeed - 0.45f * maxPitchChange + Signed(draw) * 0.1f * maxPitchChange;
    return IsSpin(type) ? elevation + kSpinnersLoop : elevation;
}

bool CanSwing(const Cricketer& bowler) {
    return !IsSpin(bowler.bowl_Type) && bowler.bowl_Skill > kSwingSkill;
}

float Swing(int skill, float line, float draw) {
    const float craft = skill / 100.f;
    return -1.1f * line * draw * craft * craft;
}

float Spin(const Cricketer& bowler, float draw) {
    const float turn = bowler.bowl_Type == BowlerType::OffSpin ? 25 : -25;
    return bowler.bowl_Skill / 100.f * turn * (0.5f + 0.5f * draw);
}

float CircleDistance(Match::DifficultyMode difficulty, float confidence, int timing) {
    // With a factor of 0.03, confidence 50 and timing 80 give 1.2 units.
    return ByDifficulty(difficulty, 0.03f, 0.015f, 0.f) * confidence * timing / 100;
}

}  // namespace delivery
