/*
 * Drives the clips and labels of striker, bowler and umpire from the state of the match. OnCreate
 * fetches the striker's footwork and subscribes to the referee's events, which letter the bowler's
 * shirt and trigger the umpire's signals. The rest is polled in OnLateUpdate.
 */
#include "match/field/figure_cues.h"

#include "match/field/batting/bat_hit.h"
#include "match/field/batting/batter_figures.h"
#include "match/field/shirt.h"
#include "match/rules/team_bowling.h"

namespace {

constexpr float kBackliftFadeSeconds = 0.1f;
constexpr float kRelaxSeconds = 0.7f;

/// Null when the ball calls for none.
const char* SignalFor(const BallData& ball) {
    using enum BallData::BallResult;
    // The order decides when several apply: a wicket hides the runs, and a wide that brings 4 is
    // signalled as a wide.
    if (ball.result == Wicket) return "Out";
    if (ball.result == Wide) return "Wide";
    if (ball.runsScored == 6) return "Six";
    return ball.runsScored == 4 ? "Four" : nullptr;
}

/// A walker is also active for the scene's first frames, but then he is below the grass.
bool IsOnField(const engine::Ref<BatterWalkOut>& walker) {
    return walker && walker->Self().IsActive() && walker->Self().Position().y > -1;
}

}  // namespace

void FigureCues::OnCreate() {
    footwork_ = referee->batter->model->Require<art::StrikerFootwork>();
    referee->onStarted.Subscribe(*this, &FigureCues::LetterBowler);
    referee->onNextBall.Subscribe(*this, &FigureCues::LetterBowler);
    referee->onResult.Subscribe(*this, &FigureCues::Signal);
}

void FigureCues::OnLateUpdate() {
    CueStriker();
    const bool isWalkingOff = IsOnField(referee->batter_WalkOut);
    referee->batter->model->SetActive(!isWalkingOff && !IsOnField(referee->batter_Celebrate));
    if (isWalkingOff) bowler->clips->CrossFade("Celebrate");
}

void FigureCues::CueStriker() {
    const BatHit& bat = *referee->batter;
    if (referee->ballStatus->state == BallState::Bowled) {
        // The lift starts only from the ready stance, so a stroke already being played is not cut
        // short.
        if (bat.anims->IsPlaying("Ready")) bat.anims->CrossFade("Backlift", kBackliftFadeSeconds);
        const engine::Vec3 ball = referee->currentBall->Position();
        // Height is followed until the ball reaches the bat's z; after that the last value stands.
        if (ball.z < bat.Self().Position().z) footwork_->ballHeight = ball.y;
    } else if (bat.anims->IsPlaying("Backlift")) {
        // Only a bat still lifted is lowered, so a finished ball does not break into a stroke.
        bat.anims->CrossFade("Ready", kRelaxSeconds);
    }
    if (bat.hasHitBall && bat.swinging) footwork_->MeetBall();
}

void FigureCues::LetterBowler() {
    LetterShirt(bowler->kitName, bowler->kitNumber, *referee->teamBowling->GetBowler()->myCricketer);
}

void FigureCues::Signal(const BallData& ball) {
    if (const char* signal = SignalFor(ball)) umpire->clips->CrossFade(signal);
}
