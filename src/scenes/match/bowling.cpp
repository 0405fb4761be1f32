/*
 * Builds the bowler, his timing streak, the non-striker and the umpire, and wires them to the
 * referee. The referee must already have its ball, ball status and team score, since these are
 * read here. Positions come in pairs for the two sides of the wicket, with side 0 the starting
 * one. Kits are put on through WearKit, except the umpire's, which is picked once the match
 * starts.
 */
#include "art/figures/figures.h"
#include "art/ground_plan.h"
#include "art/sounds.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "match/field/batting/batter_figures.h"
#include "match/field/bowling/bowl.h"
#include "match/field/figure_cues.h"
#include "match/rules/team_batting.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;
namespace plan = art::plan;
namespace motion = art::motion;

namespace {

/// Where the bowling hand is on either side of the wicket, for a stock ball to swing in to the stumps.
constexpr float kReleaseX[] = {-1.35f, 2.5f};
// The signs are opposite to those of kReleaseX, so for either side the runner stands across the
// wicket from the bowler.
constexpr float kRunnerX[] = {1.7f, -1.7f};

/// A streak along +x that fades towards its tip.
void BuildLineHint(MeshBuilder& b) {
    b.Edited(
        [&] {
            // With the alpha set below, the edge at x = 0 is opaque and the edge at 0.7 clear, and
            // the fade comes from blending between them.
            b.Quad({0, 0, 0.2f}, {0.7f, 0, 0.25f}, {0.7f, 0, -0.25f}, {0, 0, -0.2f});
        },
        [](Vertex& vertex) { vertex.color.a = vertex.position.x > 0 ? 0 : 1; });
}

Object& AddTimingCircle(Object& root) {
    // Static, so the mesh is made on the first call and shared by later ones.
    static const auto streak = Mesh::Make(BuildLineHint);
    Object& holder = root.AddChild("timing circle");
    Object& circle = holder.AddChild("circle");
    circle.SetLocalRotation(AngleAxis(-90, kUp));
    // The streak is 0.7 long before scaling, so it ends up 18.9 units long. A height of 0 does no
    // harm to a flat shape.
    circle.SetLocalScale({27, 0, 0.45f});
    // The inner object is the one switched off; the holder that Bowl receives stays active.
    circle.SetActive(false);
    circle.Add<MeshRenderer>(streak, Material::Overlay(Color::Hex(0x7ff0ff).WithAlpha(0.7f)));
    return holder;
}

RunnerStandSide& AddNonStriker(Object& root, MatchReferee& referee) {
    const auto markOf = [](int side) { return Vec3{kRunnerX[side], 0, 0.9f - plan::kCreaseZ}; };
    Object& object = root.AddChild("non-striker", markOf(0));
    auto& runner = object.Add<RunnerStandSide>();
    for (const int side : {0, 1})
        runner.leftRightPositions[side] = root.AddChild("runner's mark", markOf(side));

    const art::FigureParts figure = art::AddRunner(object, {});
    referee.teamScore->runnerKitName = figure.kitName;
    referee.teamScore->runnerKitNumber = figure.kitNumber;
    WearKit(object, referee, &MatchReferee::battingTeam);
    return runner;
}

}  // namespace

void AddBowling(Object& root, MatchReferee& referee, const Turf& turf) {
    Object& object = root.AddChild("bowler");
    auto& bowl = object.Add<Bowl>();
    referee.bowler = bowl;
    bowl.referee = referee;
    bowl.ballStatus = referee.ballStatus;
    bowl.ball = referee.currentBall->Require<RigidBody>();
    bowl.ground = turf.outfield;
    bowl.runup = art::AddSound(root, art::Sound::RunUp);
    bowl.indicator = AddTimingCircle(root);
    bowl.runnerChangeSide = AddNonStriker(root, referee);

    bowl.runUpSpeed = motion::kRunUpSpeed;
    // The distance is speed times time, so a run at this speed from start to end takes
    // kRunUpSeconds.
    const Vec3 runUp = kForward * motion::kRunUpSpeed * motion::kRunUpSeconds;
    for (const int side : {0, 1}) {
        // The bowler stops short of the crease by the forward reach of his hand, which puts the
        // hand itself over the crease line at release.
        const Vec3 crease{kReleaseX[side], 0, -plan::kCreaseZ - motion::kReleasePoint.z};
        // Start and end sit next to each other: side 0 fills places 0 and 1, side 1 fills 2 and 3.
        bowl.bowlerPositions[2 * side] = root.AddChild("run-up start", crease - runUp);
        bowl.bowlerPositions[2 * side + 1] = root.AddChild("run-up end", crease);
    }
    object.SetPosition(bowl.bowlerPositions[0]->Position());

    // He is mirrored about his bowling hand, so that a left-armer's lines are as straight as anyone's.
    bowl.animator = object.AddChild("arm");
    const art::FigureParts figure = art::AddBowler(*bowl.animator, {});
    // Shifting the model back by the hand's sideways offset puts the bowling hand at x = 0 of the
    // arm object, the line he is mirrored about.
    figure.model.SetLocalPosition({-motion::kReleasePoint.x, 0, 0});
    bowl.animation = figure.clips;
    for (auto& hand : bowl.throwHands)
        hand = object.AddChild("hand", {0, motion::kReleasePoint.y, motion::kReleasePoint.z});
    WearKit(object, referee, &MatchReferee::bowlingTeam);

    auto& cues = root.AddChild("figure cues").Add<FigureCues>();
    cues.referee = referee;
    cues.bowler = figure.figure;
    art::Figure& umpire = art::AddUmpire(root.AddChild("umpire", {0.5f, 0, -plan::kStumpsZ - 3})).figure;
    cues.umpire = umpire;
    // Chosen at the start of the match from the kits of both sides, so the umpire can be dressed
    // to contrast with them.
    referee.onStarted.Subscribe(umpire.Self(), [&umpire, &referee] {
        umpire.kit = art::UmpireKitAgainst(KitOfSide(referee, &MatchReferee::battingTeam),
                                           KitOfSide(referee, &MatchReferee::bowlingTeam));
    });
}

}  // namespace scenes
