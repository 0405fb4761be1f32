/*
 * Builds the fielding side and makes it ready to play. AddFieldingSide creates the figures and
 * their captain, with hands that are still switched off; AddFielding then connects them to the
 * referee, ball and turf and switches the hands on through PutInPlay. It reads the referee's
 * bowler, ball and ball status, so those have to be set beforehand.
 */
#include "art/figures/figures.h"
#include "art/ground_plan.h"
#include "art/name_tag.h"
#include "data/text_asset.h"
#include "match/field/ball/unreached_ball.h"
#include "match/field/bowling/bowl.h"
#include "match/field/fielding/fielder_run_to.h"
#include "match/field/fielding/fielder_stop_ball.h"
#include "match/field/fielding/keeper.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;
namespace plan = art::plan;

namespace {

/// Also the rate at which fielding time becomes runs: one after 2.7 s, two after 4.1 and three after 5.6.
constexpr float kRunSpeed = 7;
constexpr float kReactionSeconds = 0.25f;
/// A fielder pulls up one unit short of the ball, so his reach must be more than that.
constexpr float kReach = 1.3f;
// Height of an ordinary fielder's catching volume. The hands sit at half of it, 1.25 up, so a
// volume centred on them reaches from the grass to 2.5.
constexpr float kCatchHeight = 2.5f;
const Vec3 kKeeperBack{0, 0, plan::kStumpsZ + 7};
const Vec3 kKeeperUp{0, 0, plan::kStumpsZ + 2.4f};

/// A child for each set-up, and under it one for each position.
Object& AddFieldSetups(Object& root) {
    Object& setups = root.AddChild("field set-ups");
    Object* setup = nullptr;
    for (const TextRow& row : TextAsset::Read("data/field_setups.csv").RowsAfterHeader()) {
        // A new set-up starts whenever the first cell differs from the row before, so a set-up's
        // rows must stand together in the file. Rows named A, A, B, A would make three children,
        // two of them called A.
        if (!setup || setup->name != row.Cell(0)) setup = &setups.AddChild(row.Cell(0));
        // The last two cells are x and z; positions lie at ground level.
        setup->AddChild(row.Cell(1), {row.Float(2), 0, row.Float(3)});
    }
    return setups;
}

// Adds the running and the stopping half of a fielder and links them to each other. The hands stay
// disabled because they have no referee or ball status yet; PutInPlay supplies both.
FielderRunTo& AddFigure(Object& object, const art::FigureParts& figure) {
    auto& fielder = object.Add<FielderRunTo>();
    fielder.runSpeed = kRunSpeed;
    fielder.anims = figure.clips;
    fielder.kitName = figure.kitName;
    fielder.kitNumber = figure.kitNumber;

    auto& hands = object.AddChild("hands", kUp * (kCatchHeight / 2)).Add<FielderStopBall>();
    hands.running = fielder;
    hands.catchPosition = figure.catchPoint;
    hands.reactionTime = kReactionSeconds;
    hands.SetEnabled(false);
    fielder.stopBall = hands;
    return fielder;
}

Text3D& AddNameTag(Object& fielder) {
    Object& object = fielder.AddChild("name tag", kUp * 2.6f);
    auto& tag = object.Add<Text3D>();
    tag.facesCamera = true;
    tag.plate = Color::Hex(0x060c1f).WithAlpha(0.55f);
    tag.height = object.Add<art::NameTagSize>().height;
    return tag;
}

// Completes hands made by AddFigure. The references are set before the hands are enabled, and the
// reach is passed in because the keeper's shape differs from the others'.
void PutInPlay(FielderRunTo& fielder, MatchReferee& referee, Shape reach) {
    FielderStopBall& hands = *fielder.stopBall;
    hands.referee = referee;
    hands.ballStatus = referee.ballStatus;
    hands.SetEnabled(true);
    Collider& volume = AddTrigger(hands.Self(), reach, kBallLayer | kGroundLayer);
    // The fielders' limit in AddBoundary is set up with this same layer, so the two must change
    // together.
    volume.layer = kFielderLayer;
    volume.visitsTriggers = true;
}

void AddKeeping(Object& root, MatchReferee& referee, FielderRunTo& keeper) {
    // A box wide across the pitch and shallow along it, unlike the round reach of the other
    // fielders.
    PutInPlay(keeper, referee, Shape::Box({2.2f, kCatchHeight + 0.4f, 0.8f}));
    keeper.Self().Add<KeeperStandingPosition>().standingPositions = {
        root.AddChild("standing back", kKeeperBack), root.AddChild("standing up", kKeeperUp)};
    auto& footwork = keeper.Self().Add<KeeperFootwork>();
    footwork.ball = referee.currentBall;
    footwork.ballStatus = referee.ballStatus;
}

}  // namespace

PickClosestFielder& AddFieldingSide(Object& root, const art::Kit& kit) {
    Object& side = root.AddChild("fielders");
    auto& captain = side.Add<PickClosestFielder>();
    captain.fieldSetups = AddFieldSetups(root);
    // The first set-up decides how many fielders are made and where they begin, so the file needs
    // at least one. The bowler and the keeper are added after them and have no row of their own
    // here.
    for (const Object* position : captain.fieldSetups->Child(0).Children()) {
        Object& fielder = side.AddChild("fielder", position->Position());
        AddFigure(fielder, art::AddFielder(fielder, kit));
    }
    Object& bowler = side.AddChild("bowler fielding", {-2, 0, -plan::kCreaseZ});
    const art::FigureParts bareheaded = art::AddFielder(bowler, kit);
    // The outfit is changed on the figure before the bowler's running and stopping parts are
    // added.
    bareheaded.figure.outfit = art::Outfit::Bowler;
    captain.bowler = AddFigure(bowler, bareheaded);
    Object& keeper = side.AddChild("keeper", kKeeperBack);
    captain.wicketKeeper = AddFigure(keeper, art::AddKeeper(keeper, kit));
    return captain;
}

void AddFielding(Object& root, MatchReferee& referee, const Turf& turf) {
    PickClosestFielder& captain = AddFieldingSide(root, {});
    referee.fielderCaptain = captain;
    captain.referee = referee;
    captain.ballStatus = referee.ballStatus;
    // Taken from the referee, so AddBowling has to run before this.
    captain.bowlMan = referee.bowler;
    captain.followThrough = kForward * art::motion::kFollowThrough;
    captain.ballLandZone = turf.landingMarker;
    captain.rollToArea = root.AddChild("roll-to point");
    captain.ground = root.AddChild("playing area");
    // The object carries the size of the playing area in its scale: twice the rope's radius, its
    // full width.
    captain.ground->SetLocalScale(Vec3{2 * plan::kRopeRadius});
    captain.framesBetweenChecks = 8;
    // Any further ahead and they back away from the ball, giving twos for singles.
    captain.rollToForward = 0.68f;
    WearKit(captain.Self(), referee, &MatchReferee::bowlingTeam);

    // The loop passes over the keeper, whom AddKeeping puts in play with his own box; handling him
    // here too would give his hands a second volume. The bowler gets the common reach but no name
    // tag.
    for (auto* fielder : captain.Self().GetAllInChildren<FielderRunTo>()) {
        if (captain.wicketKeeper == fielder) continue;
        PutInPlay(*fielder, referee, Shape::Cylinder(kReach, kCatchHeight));
        if (captain.bowler != fielder) fielder->nameTag = AddNameTag(fielder->Self());
    }
    AddKeeping(root, referee, *captain.wicketKeeper);

    auto& unreached = root.AddChild("unreached ball").Add<UnreachedBall>();
    unreached.referee = referee;
    unreached.ballStatus = referee.ballStatus;
    unreached.ball = referee.currentBall->Require<RigidBody>();
    // The same speed the fielders run at, so the two can't drift apart when kRunSpeed is tuned.
    unreached.fielderSpeed = kRunSpeed;
}

}  // namespace scenes
