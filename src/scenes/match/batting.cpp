#include "art/figures/figures.h"
#include "art/sounds.h"
#include "frontend/pause/time_evolution.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/batting/batter_figures.h"
#include "match/field/batting/shot_guides.h"
#include "match/rules/team_batting.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;
namespace motion = art::motion;

namespace {

const Vec3 kSweetSpot{0, 0.55f, motion::kBatterMark.z - motion::kContactAhead};
/// Across the crease from the sweet spot, for a right-hander: each stroke suits a ball on its own side.
constexpr float kHitSpotX[] = {-0.55f, 0.55f, -0.1f, 0.25f};

/// What the bat can get to, around the hit spot.
const Vec3 kReach{4.6f, 3, 1.7f};
/// How much of that lies in front of the hit spot. A swing that is in time meets the ball as it comes in
/// here, so this is the difficulty dial: the further out, the wider a timing window it takes to middle the
/// ball.
constexpr float kReachAhead = 0.19f;

void AddHitSpots(Object& root, BatHit& bat) {
    bat.hitSpotParent = root.AddChild("hit spots", kSweetSpot);
    for (size_t i = 0; i < bat.hitSpots.size(); ++i) {
        bat.hitSpots[i] = bat.hitSpotParent->AddChild("hit spot", kRight * kHitSpotX[i]);
        bat.hitSpots[i]->SetLocalScale(kReach);
    }
    AddTrigger(bat.Self(), Shape::Box(Vec3{1})).center.z = 0.5f - kReachAhead / kReach.z;
}

void AddStriker(Object& root, MatchReferee& referee, BatHit& bat) {
    Object& striker = root.AddChild("striker", {0, 0, motion::kBatterMark.z});
    referee.batterMove = striker.Add<BatterMove>();
    const art::FigureParts figure = art::AddBatter(striker, {});
    figure.model.SetLocalPosition(kRight * motion::kBatterMark.x);
    bat.model = figure.model;
    bat.anims = figure.clips;
    referee.teamScore->batterKitName = figure.kitName;
    referee.teamScore->batterKitNumber = figure.kitNumber;
}

/// The camera looks at his object, so that stands `lookHeight` above his feet.
BatterWalkOut& AddWalker(Object& root, const char* name, const char* clip, float lookHeight) {
    // Below the grass until he is called for.
    Object& object = root.AddChild(name, -10.f * kUp);
    auto& walker = object.Add<BatterWalkOut>();
    walker.speed = motion::kWalkSpeed;
    walker.walkingStartPosition = root.AddChild("walk start", {-1.2f, lookHeight, motion::kBatterMark.z - 1});

    const art::FigureParts figure = art::AddRunner(object, {});
    figure.model.SetLocalPosition(-lookHeight * kUp);
    figure.model.SetLocalRotation(AngleAxis(-90, kUp));
    figure.clips.Play(clip);
    walker.kitName = figure.kitName;
    walker.kitNumber = figure.kitNumber;
    return walker;
}

}  // namespace

void AddBatting(Object& root, MatchReferee& referee, const Turf& turf, TimeEvolutionManager& time) {
    auto& bat = root.AddChild("bat", kSweetSpot).Add<BatHit>();
    referee.batter = bat;
    bat.ballStatus = referee.ballStatus;
    bat.ground = turf.outfield;
    bat.timeManager = time;
    bat.guides = AddShotGuides(root);
    bat.shotSounds = {art::AddSound(root, art::Sound::BatKnock), art::AddSound(root, art::Sound::BatCrack)};
    AddHitSpots(root, bat);

    // A good batter who presses as the ball is released reaches full power just before it arrives.
    bat.powerSensitivity = 0.7f;
    bat.powerMax = 55;
    bat.batSwingLength = 0.16f;
    bat.leftHanded = false;
    // Longer than any ball is in play, so that the nets show every result.
    bat.timeToResetAfterShot = 20;

    Object& batters = root.AddChild("batters");
    AddStriker(batters, referee, bat);
    // Seen at the waist, the man walking off keeps his feet above the card that tells how he got out.
    referee.batter_WalkOut = AddWalker(batters, "walking off", "WalkOff", 0.65f);
    // Seen at the chest, the raised bat stays in the picture.
    referee.batter_Celebrate = AddWalker(batters, "celebrating", "RaiseBat", 1.3f);
    WearKit(batters, referee, &MatchReferee::battingTeam);
}

}  // namespace scenes
