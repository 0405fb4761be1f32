/*
 * Sets up both wickets and the volumes around them that notice the ball or a displaced bail.
 * AddWickets stores the two sets of stumps, the slow-motion trigger and the wide zones in the
 * referee, whose ballStatus has to exist already because several parts copy it. Stumps and bails
 * are loose bodies on a layer of their own. The bail watches look for that layer, while the wide,
 * bye and stump camera volumes keep the default and look for the ball.
 */
#include "art/sounds.h"
#include "art/stadium/props.h"
#include "art/ui/kit.h"
#include "match/field/ground/field_triggers.h"
#include "match/field/ground/stumps.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;
namespace plan = art::plan;

namespace {

constexpr float kStumpMass = 45;
constexpr float kBailMass = 16;
// The height of a bail's centre when its underside rests on top of the stumps.
constexpr float kBailHeight = plan::kStumpHeight + art::kBailRadius;
/// How far a bail must move to count as dislodged.
constexpr float kBailPlay = 0.015f;
/// From middle stump to where a ball is out of the batter's reach.
constexpr float kWideLine = 2.1f;

Collider& AddPiece(Object& object, StumpsReset& rig, Vec3 size, float mass) {
    auto& body = object.Add<RigidBody>();
    body.mass = mass;
    // Or they would skid out of every picture.
    body.drag = 1.6f;
    body.angularDrag = 1;
    // Bails are listed here along with the stumps, so the rig has all five pieces of a set.
    rig.stumps.emplace_back(body);
    auto& solid = object.Add<Collider>(Shape::Box(size));
    // The footing and the bail watches meet only this layer; on another, a piece would fall
    // through the one and go unnoticed by the other.
    solid.layer = kStumpsLayer;
    solid.bounciness = 0.3f;
    return solid;
}

/// Volumes above, below, before and behind the bails, which leave them only a little play.
void AddBailWatch(StumpsParent& set, const std::vector<Ref<Collider>>& bails) {
    constexpr float kDepth = 2;
    for (const Vec3 away : {kUp, -kUp, kForward, -kForward}) {
        // Places the near face kBailRadius + 0.015 from the bail's centre, half the depth closer
        // than the volume's own centre. A resting bail therefore clears it by 0.015, and moving
        // any further brings the two into contact.
        const float distance = art::kBailRadius + kBailPlay + kDepth / 2;
        Object& watch = set.Self().AddChild("bail watch", kUp * kBailHeight + away * distance);
        AddTrigger(watch, Shape::Box(Vec3{kDepth}), kStumpsLayer);
        auto& bowled = watch.Add<StumpsBowled>();
        bowled.stumps = set;
        // Each of the four volumes gets both bails, so whichever is reached first can tell them
        // from the stumps, which share the layer.
        bowled.bails = bails;
    }
}

StumpsParent& AddStumps(Object& root, MatchReferee& referee, float z) {
    Object& object = root.AddChild("stumps", {0, 0, z});
    auto& set = object.Add<StumpsParent>();
    set.referee = referee;
    set.ballStatus = referee.ballStatus;
    set.sfx = art::AddSound(object, art::Sound::Stumps);
    set.reset = object.Add<StumpsReset>();

    // The pitch is taken away when the ball is hit, so the stumps have a footing of their own.
    object.AddChild("footing", -0.5f * kUp).Add<Collider>(Shape::Box(Vec3{1})).meets = kStumpsLayer;

    constexpr float kStump = 2 * art::kStumpRadius, kBail = 2 * art::kBailRadius;
    for (const float place : {-1, 0, 1}) {
        // Half the height up, so the foot is at 0, level with the top of the footing, which is 1
        // high and centred at -0.5.
        Object& stump = object.AddChild("stump", {place * plan::kStumpSpacing, plan::kStumpHeight / 2, 0});
        art::DressAsStump(stump);
        AddPiece(stump, *set.reset, {kStump, plan::kStumpHeight, kStump}, kStumpMass);
    }
    std::vector<Ref<Collider>> bails;
    for (const float place : {-0.5f, 0.5f}) {
        // Half a spacing to either side of the middle, so each bail bridges two neighbouring
        // stumps.
        Object& bail = object.AddChild("bail", {place * plan::kStumpSpacing, kBailHeight, 0});
        art::DressAsBail(bail);
        bails.emplace_back(AddPiece(bail, *set.reset, {0.95f * art::kBailLength, kBail, kBail}, kBailMass));
    }
    AddBailWatch(set, bails);
    return set;
}

void FrameInset(Camera& camera) {
    const auto [corner, size] = camera.viewport;
    // Turns the viewport's corner into a share of the free space, which is how the frame is
    // anchored. With corner 0.72 and width 0.26 that is 0.72 / 0.74, about 0.97. A viewport of
    // full width or height would divide by zero.
    const Vec2 anchor = corner / (1.f - size);
    // The layer belongs to the camera's object, so the frame comes and goes with the picture.
    auto frame = art::Shape(art::Layer(camera.Self(), "inset"), kClear)
                     .At({anchor.x, anchor.y})
                     .Size(Share(size.x), Share(size.y))
                     .Outline(kWhite, 3);
    art::Chip(frame, "STUMP CAM").At(kBottomLeft).Margin(art::kSmallGap);
}

void AddStumpCamera(Object& root, MatchReferee& referee) {
    Object& lens = root.AddChild("stump camera", {-4.2f, 1, plan::kStumpsZ - 1.2f});
    lens.LookAt({0, 0.8f, plan::kStumpsZ});
    lens.SetActive(false);
    auto& camera = lens.Add<Camera>();
    camera.isMain = false;
    camera.order = 1;
    camera.fieldOfView = 38;
    camera.viewport = {{0.72f, 0.17f}, {0.26f, 0.28f}};
    FrameInset(camera);

    // Just ahead of the stumps, from 0.3 to 0.1 before their line, and barely wider than the
    // wicket, so only a ball about to hit or graze it sets this off.
    Object& volume = root.AddChild("stump camera volume", {0, plan::kStumpHeight / 2, plan::kStumpsZ - 0.2f});
    AddTrigger(volume, Shape::Box({2 * plan::kStumpSpacing + 0.1f, plan::kStumpHeight, 0.2f}));
    referee.slowMo = volume.Add<StumpCamSlowMo>();
    referee.slowMo->slowMoCamera = camera;
    referee.slowMo->slowMoTime = 1.4f;
}

void AddWideZones(Object& root, MatchReferee& referee) {
    constexpr float kWidth = 12;
    Object& zones = root.AddChild("wide zones", {0, 0, plan::kStumpsZ});
    referee.wideSwapSides = zones.Add<WideSwapSides>();
    for (const float side : {-1, 1}) {
        // The inner edge is a ball's radius beyond the line, so the ball first touches the zone
        // when its centre is 2.1 from middle stump.
        Object& zone = zones.AddChild("wide", {side * (kWideLine + plan::kBallRadius + kWidth / 2), 0, 0});
        AddTrigger(zone, Shape::Box({kWidth, 12, 0.2f}));
        auto& wides = zone.Add<Wides>();
        wides.referee = referee;
        wides.ballStatus = referee.ballStatus;
    }
}

}  // namespace

void AddWickets(Object& root, MatchReferee& referee) {
    referee.stumps = AddStumps(root, referee, plan::kStumpsZ);
    referee.stumps2 = AddStumps(root, referee, -plan::kStumpsZ);
    AddStumpCamera(root, referee);
    AddWideZones(root, referee);

    // Lies 1.2 behind the stumps, so a ball reaches it only after passing the wicket and the wide
    // zones.
    Object& byes = root.AddChild("byes", {0, 0, plan::kStumpsZ + 1.2f});
    AddTrigger(byes, Shape::Box({30, 12, 0.2f}));
    byes.Add<Byes>().ballStatus = referee.ballStatus;
}

}  // namespace scenes
