/*
 * Assembles a playable match under a scene's root. AddReferee puts the referee on one object with
 * the ball status and the batting and bowling records, and AddMatch then hands that referee to the
 * pieces, which meet through it rather than through one another. Turf and time are passed directly
 * to the pieces that use them. The two builders here trigger the referee themselves, while a
 * direct caller of AddMatch gets it back untriggered.
 */
#include "scenes/match/match_scene.h"

#include "art/sounds.h"
#include "art/stadium/stadium.h"
#include "frontend/music/dj_song_mix.h"
#include "frontend/pause/time_evolution.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"
#include "scenes/match/pieces.h"

namespace scenes {
namespace {

MatchReferee& AddReferee(engine::Object& root) {
    engine::Object& object = root.AddChild("referee");
    auto& referee = object.Add<MatchReferee>();
    referee.waitBetweenBalls = 1.2f;
    referee.waitForInningClose = 2.2f;
    referee.ballStatus = object.Add<BallStatus>();
    referee.teamScore = object.Add<TeamBatting>();
    referee.teamBowling = object.Add<TeamBowling>();

    referee.crowdLoop = art::AddSound(object, art::Sound::CrowdBed);
    referee.crowdNoise = art::AddSound(object, art::Sound::CrowdCheer);
    engine::Object& dj = object.AddChild("dj");
    referee.dj = dj.Add<engine::AudioSource>();
    referee.dj->loops = true;
    dj.Add<DJSongMix>().clips = art::DjStings();
    return referee;
}

}  // namespace

MatchReferee& AddMatch(engine::Object& root, MatchKind kind) {
    auto& time = root.AddChild("time").Add<TimeEvolutionManager>();
    MatchReferee& referee = AddReferee(root);
    // The tutorial sets both flags, practice the first alone, and a real match neither.
    referee.practiceMode = kind != MatchKind::Real;
    referee.isTutorialMode = kind == MatchKind::Tutorial;
    art::AddStadiums(root);

    AddBall(root, referee);
    // Bowling, batting and fielding take references to the outfield and the landing marker, so the
    // turf has to come before them.
    const Turf turf = AddTurf(root, referee);
    AddBoundary(root, referee);
    AddWickets(root, referee);
    AddBowling(root, referee, turf);
    AddBatting(root, referee, turf, time);
    AddFielding(root, referee, turf);
    // After everything it follows, so that it never lags a frame behind.
    AddCameras(root, referee);
    AddFieldMap(root, referee);
    if (kind == MatchKind::Practice) AddBattingHint(root, referee);
    AddHud(root, referee, time);
    return referee;
}

void BuildMatch(engine::Scene& scene) {
    AddMatch(scene.Root()).TriggerLater();
}

void BuildPractice(engine::Scene& scene) {
    AddMatch(scene.Root(), MatchKind::Practice).TriggerLater();
}

}  // namespace scenes
