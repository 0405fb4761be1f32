/*
 * Directs the bowling side's figures from one ball to the next. OnCreate collects them from the
 * child objects, and the other methods rely on that order. Reset sends them to their places, hands
 * out the cricketers and brings back the bowling figure. OnUpdate checks the ball at intervals:
 * once it is loose, the fielding bowler takes over from the bowling figure and a few fielders get
 * running orders, worked out from the ball's position and velocity at that moment. The running
 * itself is left to FielderRunTo.
 */
#include "match/field/fielding/pick_closest_fielder.h"

#include <algorithm>

#include "data/master_list.h"
#include "match/field/bowling/bowl.h"
#include "match/field/bowling/delivery.h"
#include "match/field/fielding/fielder_run_to.h"
#include "match/field/fielding/keeper.h"
#include "match/field/fielding/pursuit.h"
#include "match/field/shirt.h"
#include "match/rules/match_referee.h"
#include "match/rules/team_bowling.h"

using engine::Vec3;

namespace {

constexpr float kTricklingSpeed = 2;
constexpr float kHuddleRadius = 2;

}  // namespace

void PickClosestFielder::OnCreate() {
    for (const engine::Object* child : Self().Children()) {
        figures_.emplace_back(child->Require<FielderRunTo>());
        // The bowler's figure is in this list too, so he can be sent after the ball. Without a
        // keeper set the list stays empty and nobody is sent.
        if (wicketKeeper && figures_.back() != wicketKeeper) fielders_.push_back(figures_.back());
    }
}

bool PickClosestFielder::IsOrdinary(const engine::Ref<FielderRunTo>& figure) const {
    return figure != wicketKeeper && figure != bowler;
}

void PickClosestFielder::Reset(Vec3 facePosition) {
    const Team& side = *referee->bowlingTeam;
    const auto bowling = referee->teamBowling->GetBowler()->myCricketer;
    // A copy, so removing the bowler and the keeper leaves the team's own list alone.
    auto others = side.info->cricketers;
    std::erase_if(others,
                  [&](const auto& c) { return c->id == bowling->id || c->id == side.info->keeperID; });

    // Advances only for ordinary figures, which keeps bowler and keeper from using up a name. If
    // the names run out, the remaining figures get null.
    size_t next = 0;
    for (const auto& figure : figures_) {
        if (IsOrdinary(figure))
            figure->Reset(facePosition, next < others.size() ? others[next++] : nullptr);
        else
            figure->Reset(facePosition,
                          figure == bowler ? bowling : side.GetPlayerFromID(side.info->keeperID));
    }
    // Parks the marker far below the ground until SendFielders places it again.
    rollToArea->SetPosition({0, -100, 0});
    // The next ball may be called while he is still chasing the last.
    if (bowler) BowlerReturns();
    // Has to follow the loop above, since the keeper's own Reset moves him back to his stored
    // place. He stands up to the stumps for spin and back for the rest.
    if (auto* stance = wicketKeeper ? wicketKeeper->Self().Get<KeeperStandingPosition>() : nullptr)
        stance->SetPosition(delivery::IsSpin(bowling->bowl_Type));
}

void PickClosestFielder::ResetRotationFaceBatter(Vec3 facePosition) {
    for (const auto& figure : figures_) figure->ResetRotationFaceBatter(facePosition);
}

void PickClosestFielder::RandomizeFieldSetup() {
    if (!fieldSetups) return;
    if (const auto setup = pursuit::DrawSetup(currentSetup, fieldSetups->ChildCount()))
        ChangeFieldSetup(*setup);
}

void PickClosestFielder::ChangeFieldSetup(int setupID) {
    const engine::Object& setup = fieldSetups->Child(setupID);
    currentSetup = setupID;
    // Markers are matched by order among the ordinary figures, so a set-up needs at least as many
    // children as there are of those. The figures move there only at the next Reset.
    int marker = 0;
    for (const auto& figure : figures_) {
        if (IsOrdinary(figure)) figure->SetResetPosition(setup.Child(marker++));
    }
}

void PickClosestFielder::StopAllFielders() {
    for (const auto& figure : figures_) figure->Disable();
}

// Each target lies 2 units from the centre on the fielder's own side, and he halts 1 unit before
// it, so the side forms a ring about 3 units out. Figures stopped earlier come too.
void PickClosestFielder::SetGatherPoint(const engine::Object& point) {
    const Vec3 centre = point.Position();
    for (const auto& figure : figures_)
        figure->StartGatherTo(centre -
                              engine::Normalized(centre - figure->Self().Position()) * kHuddleRadius);
}

void PickClosestFielder::SetKitNamesFromTeam(int id) {
    const auto team = MasterList::GetTeam(id);
    if (!team) return;
    // Names go out in squad order, whoever is bowling or keeping; Reset letters the shirts again
    // for the cricketers it assigns.
    int place = 0;
    for (const auto& fielder : fielders_)
        LetterShirt(fielder->kitName, fielder->kitNumber, *team->GetPlayer(place++));
}

void PickClosestFielder::OnUpdate() {
    // While the ball is not loose the counter stays at -1, so the check runs every frame and the
    // first loose frame gets an immediate answer. After orders are given, 200 frames pass before
    // the next check at the default setting.
    if (ballStatus && currentFrame_ < 0) {
        if (ballStatus->IsLoose()) {
            BowlerFields();
            SendFielders();
            currentFrame_ = framesBetweenChecks;
        } else {
            BowlerReturns();
        }
    }
    currentFrame_ = std::max(currentFrame_ - 1, -1);
}

void PickClosestFielder::BowlerFields() {
    // Later checks of the same ball must not pull a bowler who is already running back to his
    // follow-through.
    if (bowler->Self().IsActiveSelf()) return;
    bowler->Self().SetPosition(bowlMan->Self().Position() + followThrough);
    bowler->Self().SetActive(true);
    bowlMan->Self().SetActive(false);
}

void PickClosestFielder::BowlerReturns() {
    bowler->Self().SetActive(false);
    if (bowlMan->Self().IsActiveSelf()) return;
    // He reappears where the fielding figure stood. When called from Reset, that figure has
    // already been moved to its reset place.
    bowlMan->Self().SetPosition(bowler->Self().Position());
    bowlMan->Self().SetActive(true);
    if (bowlMan->animation) bowlMan->animation->CrossFade("Waiting", 0);
}

void PickClosestFielder::SendFielders() {
    const Vec3 ball = referee->currentBall->Position();
    const Vec3 velocity = referee->currentBall->Require<engine::RigidBody>().Velocity();
    // Must be set before the costs are added up, because they and the running orders read this
    // marker.
    rollToArea->SetPosition(pursuit::RollToPoint(ball, velocity, rollToForward, FieldRadius()));

    std::vector<float> costs;
    for (const auto& fielder : fielders_) {
        const Vec3 at = fielder->Self().Position();
        costs.push_back(glm::distance(at, rollToArea->Position()) +
                        glm::distance(at, ballLandZone->Position()));
    }
    // These are not simply the nearest fielders: each must beat everyone before him in the list,
    // so fewer may be sent than the limits below allow.
    std::vector<int> chosen = pursuit::RecordHolders(costs);

    const bool chases = fieldingAlgorithmVersion == 1 || fieldingAlgorithmVersion == 3;
    const bool cutsOff = fieldingAlgorithmVersion == 2 || fieldingAlgorithmVersion == 4;
    // Cuts the list to its best entries. A version outside 1 to 4 sends nobody.
    chosen.resize(std::min<size_t>(chosen.size(), chases ? 4 : cutsOff ? 3 : 0));
    for (const int position : chosen) {
        FielderRunTo* fielder = Chosen(position);
        if (fielder && chases) Chase(*fielder, ball, velocity);
        if (fielder && cutsOff) CutOff(*fielder, ball, velocity);
    }
}

FielderRunTo* PickClosestFielder::Chosen(int position) const {
    if (fieldingAlgorithmVersion != 2) return fielders_.at(position).Get();
    // The second predictor counts the keeper among the figures, so he should stand last.
    const auto& figure = figures_.at(position);
    return figure == wicketKeeper ? nullptr : figure.Get();
}

void PickClosestFielder::Chase(FielderRunTo& fielder, Vec3 ball, Vec3 velocity) const {
    const Vec3 at = fielder.Self().Position();
    Vec3 target = rollToArea->Position();
    // A ball this slow is fetched where it lies. Otherwise version 1 prefers the landing spot if
    // it is less than half as far as the roll-to point: with that point 20 away, a spot 8 away is
    // chosen, one 12 away is not.
    if (glm::length(velocity) < kTricklingSpeed)
        target = ball;
    else if (fieldingAlgorithmVersion == 1 &&
             glm::distance(at, ballLandZone->Position()) < 0.5f * glm::distance(at, target))
        target = ballLandZone->Position();
    fielder.StartRunningTo(target, false);
}

void PickClosestFielder::CutOff(FielderRunTo& fielder, Vec3 ball, Vec3 velocity) const {
    // The meeting point only decides whether the ball can be cut off inside the field. The order
    // itself aims one second's run ahead along the intercepting line.
    const auto run = pursuit::Intercept(fielder.Self().Position(), fielder.runSpeed, ball, velocity);
    if (run && glm::distance(run->meetingPoint, ground->Position()) < FieldRadius())
        fielder.StartRunningAtSpeed(run->runVelocity);
    else
        fielder.StartRunningTo(rollToArea->Position(), false);
}
