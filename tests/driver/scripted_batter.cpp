#include "driver/scripted_batter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_feed.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/batting/shot.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/fielding/fielder_run_to.h"
#include "match/field/fielding/fielder_stop_ball.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/rules/match_referee.h"

namespace test {

using engine::InputFeed;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kExpertSpreadSeconds = 0.02f;
constexpr float kCasualSpreadSeconds = 0.09f;
constexpr float kResultPatienceSeconds = 30;
/// Long enough to sit through an advert.
constexpr float kDeliveryPatienceSeconds = 90;
constexpr float kFrameSeconds = 1.f / 60;
/// The tutorial all but stops the ball and waits for the stroke.
constexpr float kFrozenTimeScale = 0.05f;
/// A finger cannot aim any finer, so it keeps this far from where there is no stroke.
constexpr float kAimMargin = 4;

bool HasStroke(float aim, bool leftHanded) {
    return shot::ChooseStroke(std::remainder(aim - kAimMargin, 360.f), leftHanded) &&
           shot::ChooseStroke(std::remainder(aim + kAimMargin, 360.f), leftHanded);
}

size_t BallsBooked() {
    return MatchData::match->GetInning()->balls.size();
}

float RunsNeededPerBall() {
    const Match& match = *MatchData::match;
    const int left = match.overs * kBallsPerOver - match.GetInning()->GetBallsBowled();
    return static_cast<float>(match.chaseTarget - match.chasingStats->CalculateTotalScore()) /
           std::max(left, 1);
}

}  // namespace

BattingStyle BattingStyleNamed(const std::string& name) {
    if (name == "expert") return BattingStyle::Expert;
    if (name == "casual") return BattingStyle::Casual;
    if (name == "leave") return BattingStyle::Leave;
    throw DriverError("no batting style is named \"" + name + "\"");
}

std::vector<std::string> Driver::Bat(BattingStyle style, int balls) {
    return ScriptedBatter(*this, style).Bat(balls);
}

ScriptedBatter::ScriptedBatter(Driver& driver, BattingStyle style) : driver_(driver), style_(style) {}

std::vector<std::string> ScriptedBatter::Bat(int balls) {
    FindMatch();
    std::vector<std::string> results;
    while (std::ssize(results) < balls && GetReady()) {
        if (const auto result = FaceDelivery()) results.push_back(*result);
    }
    return results;
}

void ScriptedBatter::FindMatch() {
    const double deadline = driver_.Seconds() + Driver::kPatienceSeconds;
    for (; driver_.Seconds() < deadline; driver_.RunFrame()) {
        match_ = engine::Scenes::Root().GetInChildren<MatchReferee>();
        scene_ = driver_.SceneChanges();
        if (match_) return;
    }
    throw DriverError("there is no match to bat in; the scene is " + driver_.Scene());
}

/// Until a delivery is in the air. False once the scene has changed.
bool ScriptedBatter::GetReady() {
    constexpr float kGlanceSeconds = 0.5f;
    const double deadline = driver_.Seconds() + kDeliveryPatienceSeconds;
    double nextGlance = driver_.Seconds() + kGlanceSeconds;
    for (; !SceneIsOver(); driver_.RunFrame()) {
        const bool isStopped = engine::Time::Scale() == 0;
        if (match_->ballStatus->IsInPlay() && match_->TakesReports() && !isStopped) return true;
        if (driver_.Seconds() > deadline) throw DriverError("no ball is being bowled");
        const bool isRunningIn = match_->TakesReports() && !isStopped;
        if (isRunningIn || driver_.Seconds() < nextGlance) continue;
        MoveOn();
        nextGlance = driver_.Seconds() + kGlanceSeconds;
    }
    return false;
}

/// Gets past whatever stands between two balls: a banner, a card, the pause menu or an advert.
void ScriptedBatter::MoveOn() {
    for (const char* button : {"resume", "continue", "back"}) {
        if (driver_.TryTap(button)) return;
    }
    if (match_->IsWaitingForPlayer()) driver_.Touch(Vec2(engine::Input::ScreenSize()) / 2.f, 0.05f);
}

std::optional<std::string> ScriptedBatter::FaceDelivery() {
    const size_t booked = BallsBooked();
    const double deadline = driver_.Seconds() + kResultPatienceSeconds;
    if (style_ != BattingStyle::Leave && !match_->batter->triedShot) PlayShot();
    for (; !SceneIsOver(); driver_.RunFrame()) {
        if (BallsBooked() > booked) return LastResult();
        // Paused, or called back, as the tutorial does after a miss.
        if (engine::Time::Scale() == 0 || match_->ballStatus->state == BallState::PreBowling) break;
        // The tutorial takes no stroke until the ball is in reach, and then holds it there for one.
        if (style_ != BattingStyle::Leave && IsWaitingForStroke()) PlayShot();
        if (driver_.Seconds() > deadline) throw DriverError("the delivery has no result after 30 s");
    }
    return std::nullopt;
}

bool ScriptedBatter::IsWaitingForStroke() const {
    const BatHit& bat = *match_->batter;
    return match_->ballStatus->state == BallState::Bowled && engine::Time::Scale() < kFrozenTimeScale &&
           !bat.swinging && !bat.triedShot;
}

void ScriptedBatter::PlayShot() {
    const Plan plan = MakePlan();
    std::optional<Vec2> finger;
    float frozenSeconds = 0;
    for (; !SceneIsOver() && match_->ballStatus->state == BallState::Bowled; driver_.RunFrame()) {
        if (engine::Time::Scale() < kFrozenTimeScale) frozenSeconds += kFrameSeconds;
        // What the finger does now, the game sees in the next frame.
        float untilRelease = SecondsToIdealMoment() + plan.errorSeconds - kFrameSeconds;
        if (frozenSeconds > 0) untilRelease = plan.holdSeconds - frozenSeconds;
        if (untilRelease < kFrameSeconds / 2) break;
        if (!finger && untilRelease > plan.holdSeconds) continue;
        finger = PointOnScreen(plan.aim);
        InputFeed::SetPointer(*finger, true);
    }
    if (finger) InputFeed::SetPointer(*finger, false);
}

ScriptedBatter::Plan ScriptedBatter::MakePlan() {
    constexpr float kDriveHold = 0.45f, kSlogHold = 2;
    engine::RandomSource& random = driver_.random;
    if (style_ == BattingStyle::Casual)
        return {AnyAim(), random.Range(0.15f, 1.f), random.Normal() * kCasualSpreadSeconds};

    // He goes for six only when the chase calls for it, and only at a ball he can get his whole bat to.
    const Vec3 velocity = match_->currentBall->Require<engine::RigidBody>().Velocity();
    const Vec3 ball = match_->currentBall->Position();
    const float line = ball.x + velocity.x / velocity.z * (match_->batter->Self().Position().z - ball.z);
    const bool slogs = RunsNeededPerBall() > 2 && std::abs(line) < 0.8f;
    return {AimAtGap(), slogs ? kSlogHold : kDriveHold, random.Normal() * kExpertSpreadSeconds};
}

float ScriptedBatter::AnyAim() {
    while (true) {
        const float aim = driver_.random.Range(-180.f, 180.f);
        if (HasStroke(aim, match_->batter->leftHanded)) return aim;
    }
}

/// The best of a few looks around the field: the line that is furthest from its nearest fielder.
float ScriptedBatter::AimAtGap() {
    constexpr int kLooks = 12;
    const Vec3 bat = match_->batter->Self().Position();
    const auto figures = match_->fielderCaptain->Self().GetAllInChildren<FielderRunTo>();
    float best = 0, widest = -1;
    for (int look = 0; look < kLooks; ++look) {
        const float aim = AnyAim();
        float gap = 180;
        for (const FielderRunTo* figure : figures) {
            const float bearing = engine::Yaw(figure->Self().Position() - bat);
            gap = std::min(gap, std::abs(std::remainder(bearing - aim, 360.f)));
        }
        if (gap <= widest) continue;
        widest = gap;
        best = aim;
    }
    return best;
}

/// In real time. The ideal swing is half way through as the ball arrives.
float ScriptedBatter::SecondsToIdealMoment() const {
    const BatHit& bat = *match_->batter;
    const float speed = std::max(match_->currentBall->Require<engine::RigidBody>().Velocity().z, 1.f);
    const float toBat = (bat.Self().Position().z - match_->currentBall->Position().z) / speed;
    const float swing = shot::SwingSeconds(match_->difficulty, bat.batSwingLength, bat.batterTiming, false);
    return (toBat - swing / 2) / std::max(engine::Time::Scale(), kFrozenTimeScale);
}

/// As far out along the aim as can be touched clear of the graphics at the screen's edges.
Vec2 ScriptedBatter::PointOnScreen(float aim) const {
    const Vec2 screen = engine::Input::ScreenSize();
    const Vec3 bat = engine::Flat(match_->batter->Self().Position());
    for (const float distance : {8.f, 5.f, 3.f, 2.f, 1.f}) {
        const auto point = match_->camera->cam->WorldToScreen(bat + engine::Heading(aim) * distance);
        if (!point) continue;
        const Vec2 fromMiddle = glm::abs(*point / screen - 0.5f);
        if (fromMiddle.x < 0.3f && fromMiddle.y < 0.35f) return *point;
    }
    return screen / 2.f;
}

std::string ScriptedBatter::LastResult() const {
    const BallData& ball = *MatchData::match->GetInning()->balls.back();
    switch (ball.result) {
        case BallData::BallResult::Wide: return "wd";
        case BallData::BallResult::Runs: return std::to_string(ball.runsScored);
        // The nets keep no record of how, but after a catch the camera is on the catcher.
        case BallData::BallResult::Wicket:
            return match_->camera->lookT->Get<FielderStopBall>() ? "caught" : "bowled";
        default: return ".";
    }
}

}  // namespace test
