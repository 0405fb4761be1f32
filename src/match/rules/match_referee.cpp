// The start of a match, the set-up of each ball, and the end.

#include "match/rules/match_referee.h"

#include "career/campaign.h"
#include "data/master_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/music/boombox.h"
#include "frontend/music/dj_song_mix.h"
#include "frontend/pause/puse.h"
#include "frontend/settings/settings_options.h"
#include "match/field/ball/ball_spin.h"
#include "match/field/ball/land_spots.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/batting/batter_figures.h"
#include "match/field/bowling/bowl.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/field/ground/field_triggers.h"
#include "match/field/ground/stumps.h"
#include "match/hud/summary_bar.h"
#include "match/rules/match_progress.h"
#include "match/rules/match_records.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"
#include "profile/save_load.h"

namespace {

constexpr float kMusicUnderPlay = 0.01f;
constexpr float kMusicAsBefore = -1;

void SetMusicVolume(float volume) {
    if (auto* music = Boombox::Instance()) music->SetVolume(volume);
}

/// The authored team's look, around the squad that this match fields.
std::shared_ptr<Team> SideOf(const TournamentTeam& entry) {
    // The team is copied because ChooseSides writes `info` into it, which would otherwise change
    // the master list's own entry. An ID the list does not know gives an empty Team.
    const auto authored = MasterList::GetTeam(entry.team->ID);
    return authored ? std::make_shared<Team>(*authored) : std::make_shared<Team>();
}

}  // namespace

void MatchReferee::OnCreate() {
    if (!SettingsOptions::IsSettingActive("MuteSFX")) crowdLoop->Play();
}

// Runs once: `account_` marks the match as started, and a second call returns at the top. With no
// match to play it leaves for the menu while `account_` is still empty, so OnUpdate and OnDestroy
// do nothing.
void MatchReferee::Trigger() {
    if (HasStarted()) return;
    ownsMatch_ = practiceMode || isTutorialMode;
    if (ownsMatch_) MatchData::match = MakePracticeMatch();
    if (!MatchData::match) return engine::Scenes::Load("Menu");

    Match& match = *MatchData::match;
    OpenChase(match);
    // Must come before ChooseSides and the other steps below, because Played() reads through
    // `account_` and throws while it is empty.
    account_.emplace(MatchData::match);
    ChooseSides();
    // Has to be read before RecordMatchStart, which marks the match started. A resumed match may
    // already be decided, and SetUpFirstBall needs `matchOver` to know that; a new one needs its
    // opening bowler.
    if (match.isMatchStarted)
        CheckEndOfMatch();
    else
        teamBowling->Reset();
    RecordMatchStart(*account_);
    // Rounds down to the last full over: resumed after 27 balls, at six to the over, this gives
    // 24. CheckEndOfOver then waits for ball 30 and does not end the fourth over a second time.
    lastOverComplete_ = LegalBalls() / kBallsPerOver * kBallsPerOver;
    SetUpFirstBall();
    SaveCurrentMatchProgress();
    onStarted.Raise();
}

void MatchReferee::ChooseSides() {
    const Match& match = Played();
    const bool isCareer = QN::Campaign::setTeams && !ownsMatch_;
    battingTeam = isCareer ? QN::Campaign::myTeamTeam : SideOf(*match.chasing);
    bowlingTeam = isCareer ? QN::Campaign::theirTeamTeam : SideOf(*match.defending);
    battingTeam->info = match.chasing->team;
    bowlingTeam->info = match.defending->team;
}

void MatchReferee::SetUpFirstBall() {
    // The referee works on its own copy, so ToggleDifficulty leaves the match's value alone.
    difficulty = Played().difficulty;
    if (Played().ballType != 0) currentBall->Require<ChangeBallColour>().Change(Played().ballType);
    pauseButton->Self().SetActive(true);
    SetMusicVolume(kMusicUnderPlay);
    // `nextBowler_` is not part of the card, so a resumed match has to draw one here. The current
    // bowler stays on until the over ends.
    teamBowling->ChooseNextBowler();
    teamScore->GetBatter()->hasFacedBall = true;
    SetUpDelivery();
    // Stopped between the deciding ball and the result.
    if (matchOver)
        currentWait = kClosing;
    else
        bowler->NextBall();
}

void MatchReferee::SetUpDelivery() {
    // Clearing `isBallDecided_` lets TakesReports accept a result again, provided `currentWait` is
    // below zero.
    isBallDecided_ = lastBallWide_ = false;
    summaryBar->Reset();
    if (card_Wicket) card_Wicket->Reset();
    camera->Reset();
    batter->Reset(*this);
    teamScore->NextBall();
    teamBowling->NextBall();
    fielderCaptain->Reset(batterMove->Self().Position());
    if (wideSwapSides) wideSwapSides->SwapWides(teamBowling->GetBowler()->myCricketer->bowl_RightHanded);
}

void MatchReferee::GoToNextBall() {
    if (matchOver) return;
    if (scoreboard) scoreboard->SetActive(true);
    // The batter goes back to his place before SetUpDelivery, which passes his position to the
    // fielders. He is also made visible again, since StandIn may have hidden him.
    batterMove->Reset();
    batterMove->Self().SetActive(true);
    SetUpDelivery();
    slowMo->Reset();
    for (const auto& set : {stumps, stumps2}) {
        if (set) set->Reset();
    }
    for (const auto& figure : {batter_WalkOut, batter_Celebrate}) {
        if (figure) figure->Self().SetActive(false);
    }
    bowler->NextBall();
    pitch->Enable();
    onNextBall.Raise();
    dj->SetVolume(0);
    if (auto* mix = dj->Self().Get<DJSongMix>()) mix->NewSong();
}

void MatchReferee::SaveCurrentMatchProgress() const {
    if (!ownsMatch_) SaveInCompetition(MatchData::match);
}

// Closes the whole match, using the verdict that the last CheckEndOfMatch stored. OnUpdate calls
// it after the final EndBall.
void MatchReferee::NextInning() {
    SetMusicVolume(kMusicAsBefore);
    RecordMatchEnd(Account(), verdict_);
    SaveLoad::BackupSave();
    engine::Scenes::Load("MatchEnd");
}

void MatchReferee::ToggleDifficulty(engine::Text& label) {
    // Steps through 0, 1 and 2; from 2, (2 + 1) % 3 leads back to 0.
    difficulty = static_cast<Match::DifficultyMode>((static_cast<int>(difficulty) + 1) % 3);
    label.text = "DIFFICULTY: " + ToString(difficulty);
}

void MatchReferee::OnApplicationPause(bool /*paused*/) {
    if (pauseButton && HasStarted()) pauseButton->ButtonPressed();
}

void MatchReferee::OnDestroy() {
    if (!HasStarted()) return;
    // However the match is left, the menus get their music back and no made-up match to mistake for a
    // fixture.
    SetMusicVolume(kMusicAsBefore);
    // Clears the match only if it is still the one made here; one that has since taken its place
    // is left alone.
    if (ownsMatch_ && MatchData::match.get() == &Played()) MatchData::match = nullptr;
}
