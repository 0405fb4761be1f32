/*
 * Builds the ball, the pitch and outfield, and the boundary with its boards and sight screens.
 * AddBall must run before AddTurf, because the shadow and landing marker both look up the ball's
 * renderer through the referee. The ground is made of thick slabs whose tops differ slightly in
 * height, and the objects at the edge share the referee and ball status, which AddEdge hands to
 * them.
 */
#include <cmath>

#include "art/stadium/props.h"
#include "art/stadium/stadium.h"
#include "match/field/ball/ball_spin.h"
#include "match/field/ball/land_spots.h"
#include "match/field/ground/field_triggers.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;
namespace plan = art::plan;

namespace {

/// The outfield lies this much lower, so that a delivery bounces off the pitch alone.
constexpr float kPitchRise = 0.02f;
constexpr float kSoilDepth = 10;
// Lifts the ball's shadow just clear of the pitch, whose top is at 0.
constexpr float kMarkingHeight = 0.03f;

/// A slab with its top `below` the grass, on an object at grass level.
Collider& AddSlab(Object& object, Vec2 size, float below) {
    auto& slab = object.Add<Collider>(Shape::Box({size.x, kSoilDepth, size.y}));
    // The box is centred on this point, so half its depth is taken off to place the top. For the
    // outfield, 0.02 below, the centre is at -5.02 and the top at -0.02.
    slab.center.y = -kSoilDepth / 2 - below;
    return slab;
}

LandSpots& NoticeBounces(Object& ground, MatchReferee& referee) {
    auto& spots = ground.Add<LandSpots>();
    spots.referee = referee;
    spots.ballStatus = referee.ballStatus;
    return spots;
}

// The marker and the ball are separate objects, so hiding one doesn't hide the other; this
// component links their renderers. The ball must already have its renderer.
void ShowWithBall(MeshRenderer& marker, MatchReferee& referee) {
    auto& shown = marker.Self().Add<ShownWithBall>();
    shown.marker = marker;
    shown.ball = referee.currentBall->Require<MeshRenderer>();
}

void AddPitch(Object& root, MatchReferee& referee) {
    Object& pitch = root.AddChild("pitch");
    // Wider than it looks, so that a wild ball bounces like any other.
    Collider& surface = AddSlab(pitch, {3 * plan::kPitchWidth, 2 * plan::kStumpsZ + 4}, 0);
    // Livelier than the outfield's 0.38, with the same friction.
    surface.bounciness = 0.56f;
    surface.friction = 0.12f;
    referee.pitch = pitch.Add<Pitch>();
    referee.pitch->ballStatus = referee.ballStatus;

    Object& mark = root.AddChild("pitch mark");
    art::DressAsPitchMark(mark);
    mark.SetActive(false);
    LandSpots& spots = NoticeBounces(pitch, referee);
    spots.spotObject = mark;
    // Ties the pitch mark to the Bowled state. The outfield's LandSpots sets no state and moves a
    // landing zone instead.
    spots.useState = true;
    spots.state = BallState::Bowled;
}

// Works for any component that has a referee and a ballStatus field, and returns it so that the
// caller can set the rest.
template <class Edge>
Edge& AddEdge(Object& object, MatchReferee& referee) {
    auto& edge = object.Add<Edge>();
    edge.referee = referee;
    edge.ballStatus = referee.ballStatus;
    return edge;
}

void AddBoards(Object& root, MatchReferee& referee) {
    constexpr int kBoards = 20;
    constexpr float kHeight = 1.1f;
    // The side of a regular polygon drawn around a circle, 2r tan(pi / n). With 20 boards that is
    // about 0.317 of the radius, so neighbours meet without gaps; standing 0.5 further in, they
    // overlap a little.
    const float width = 2 * plan::kBoardsRadius * std::tan(kPi / kBoards);
    for (int i = 0; i < kBoards; ++i) {
        // Boards stand 18 degrees apart, and the same heading turns each one to face along its
        // radius.
        const float heading = 360.f * i / kBoards;
        Object& board = root.AddChild("board", Heading(heading) * (plan::kBoardsRadius - 0.5f));
        board.SetLocalRotation(AngleAxis(heading, kUp));
        // The box is centred at ground level, so half of its 2.2 height is below the grass and the
        // board stands 1.1 tall.
        auto& solid = board.Add<Collider>(Shape::Box({width, 2 * kHeight, 0.4f}));
        solid.bounciness = 0.15f;
        solid.meets = kBallLayer;
        AddEdge<BoundaryHit>(board, referee);
    }
}

}  // namespace

// The ball starts inactive, and is given to the referee here so that the other builders can find
// it.
void AddBall(Object& root, MatchReferee& referee) {
    Object& ball = root.AddChild("ball");
    ball.tag = kBallTag;
    ball.SetActive(false);
    referee.currentBall = ball;

    auto& body = ball.Add<RigidBody>();
    body.mass = 50;
    body.continuous = true;
    body.drag = 0.3f;
    auto& solid = ball.Add<Collider>(Shape::Sphere(plan::kBallRadius));
    solid.layer = kBallLayer;
    solid.bounciness = solid.friction = 1;

    auto& colours = ball.Add<ChangeBallColour>();
    colours.mesh = art::DressAsBall(ball);
    colours.ballColours = art::BallMaterials();
    ball.Add<BallSpin>().trail = art::AddBallTrail(ball);

    // The shadow is a child of the root, not of the ball, so it doesn't turn with the ball and
    // needs a component to follow it.
    Object& shadow = root.AddChild("ball shadow", kUp * kMarkingHeight);
    shadow.Add<BallShadowFollow>().ball = ball;
    ShowWithBall(art::DressAsBallShadow(shadow), referee);
}

Turf AddTurf(Object& root, MatchReferee& referee) {
    AddPitch(root, referee);

    Object& outfield = root.AddChild("outfield");
    // A square eight rope radii wide, so the grass goes on for four radii from the middle, well
    // past the rope.
    Collider& grass = AddSlab(outfield, Vec2{8 * plan::kRopeRadius}, kPitchRise);
    grass.bounciness = 0.38f;
    grass.friction = 0.12f;

    Object& marker = root.AddChild("landing marker");
    ShowWithBall(art::DressAsLandingMarker(marker), referee);
    NoticeBounces(outfield, referee).landingZone = marker;
    // The grass collider and the marker go back to the caller for the batting, bowling and
    // fielding builders.
    return {grass, marker};
}

void AddBoundary(Object& root, MatchReferee& referee) {
    constexpr float kAboveAnyHit = 200;
    Object& rope = root.AddChild("rope");
    // The cylinder is centred on the ground, so twice the height is needed for its top to be at
    // 200.
    AddTrigger(rope, Shape::Cylinder(plan::kRopeRadius, 2 * kAboveAnyHit));
    AddEdge<AirBoundary>(rope, referee);

    Object& limit = root.AddChild("fielders' limit");
    // One unit inside the rope, so fielders meet their limit before they reach it.
    AddTrigger(limit, Shape::Cylinder(plan::kRopeRadius - 1, 2 * kAboveAnyHit), kFielderLayer);
    limit.Add<StopFielderBoundary>();

    AddBoards(root.AddChild("boards"), referee);
    // The sign picks the end of the ground, giving one screen behind either wicket.
    for (const int end : {-1, 1}) {
        Object& screen = art::AddSightScreen(root, end);
        screen.Add<Collider>(Shape::Box({plan::kScreenWidth, plan::kScreenHeight, 0.5f})).bounciness = 0.2f;
        AddEdge<CrackSideScreen>(screen, referee).normalAndCrackedMaterial = art::SightScreenMaterials();
    }
}

}  // namespace scenes
