/*
 * Turns the ball's contacts with the edges of the field into ball states and calls to the referee.
 * Both boundary kinds and the sight screen score through ScoreBall, which ignores a ball that is
 * no longer in play, so one that has gone dead cannot score again. The remaining triggers mark
 * byes and wides, move on to the next ball, or stop a fielder who leaves the field.
 */
#include "match/field/ground/field_triggers.h"

#include "engine/render/mesh_renderer.h"
#include "frontend/settings/settings_options.h"
#include "match/field/fielding/fielder_run_to.h"
#include "match/field/fielding/fielder_stop_ball.h"
#include "match/rules/match_account.h"
#include "match/rules/match_referee.h"

void Boundary::ScoreBall() {
    const BallState arrived = ballStatus->state;
    if (!ballStatus->IsInPlay()) return;
    // The referee reads the new state to tell extras from runs off the bat.
    ballStatus->state = arrived == BallState::Bowled ? BallState::Byes : BallState::Dead;
    // Here the ball is already dead, and it is reported as fielded at once instead of as a
    // boundary.
    if (arrived == BallState::Byes) return referee->BallFielded(0, 0);

    referee->RunsScored(arrived == BallState::HitBounced ? 4 : 6);
    if (crowdNoise && !SettingsOptions::IsSettingActive("MuteSFX")) crowdNoise->Play();
}

void BoundaryHit::HitBoundary() {
    if (!ballStatus) return;
    ScoreBall();
    // ScoreBall leaves a ball that arrived as Bowled in state Byes. It is closed only now, after
    // the referee has read that state.
    ballStatus->state = BallState::Dead;
}

void BoundaryHit::OnCollisionEnter(engine::Collider& other) {
    if (IsBall(other)) HitBoundary();
}

void BoundaryHit::OnTriggerExit(engine::Collider& other) {
    if (checkTriggerExitToo && IsBall(other)) HitBoundary();
}

void AirBoundary::OnTriggerExit(engine::Collider& other) {
    if (ballStatus && IsBall(other)) ScoreBall();
}

void CrackSideScreen::OnCollisionEnter(engine::Collider& other) {
    if (!IsBall(other)) return;
    // The screen cracks on any touch by the ball, whatever its state; only the scoring below
    // depends on that.
    Self().Require<engine::MeshRenderer>().material = normalAndCrackedMaterial[1];
    referee->Account().ReportCrackedScreen();
    if (ballStatus->state == BallState::Bowled)
        ballStatus->state = BallState::Byes;
    else if (ballStatus->IsStruck())
        ScoreBall();
}

void Byes::OnTriggerEnter(engine::Collider& other) {
    if (IsBall(other) && !ballStatus->IsStruck()) ballStatus->state = BallState::Byes;
}

void Wides::OnTriggerEnter(engine::Collider& other) {
    // A ball that was struck or has already become byes can no longer be called wide.
    if (IsBall(other) && ballStatus->state == BallState::Bowled) referee->WideBall();
}

void StopBall::OnCollisionEnter(engine::Collider& other) {
    if (IsBall(other)) referee->GoToNextBall();
}

void StopFielderBoundary::OnTriggerExit(engine::Collider& other) {
    // Only a fielder's reach carries this component, so the ball and other objects pass unnoticed.
    // He stays stopped until the next Reset or a gathering.
    if (const auto* stopper = other.Self().Get<FielderStopBall>()) stopper->running->Disable();
}
