/*
 * Tests choosing a side and the match settings, from the team picker through its shop to the
 * overs, difficulty, squad and side pickers. Choose opens the picker for a league, and its Trigger
 * starts the tournament with the side shown; Begin, from the base fixture, goes straight to a
 * running one. The pickers share the current match, the saved preferences and the profile, all
 * static, so each test sets what it depends on before running frames.
 */
#include "career/campaign.h"
#include "competitions/go_to_tournament_overview.h"
#include "competitions/set_teams_from_tournament.h"
#include "engine/ui/button.h"
#include "frontend/navigation/loading_screen.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/pickers/match_pickers.h"
#include "frontend/pickers/set_teams_change.h"
#include "frontend/pickers/tournament_pickers.h"
#include "match/setup/squad_selection_buttons_list.h"
#include "platform/preferences.h"
#include "profile/save_load.h"
#include "scenes/common/top_bar.h"
#include "tournament_stage.h"

namespace {

using engine::Image;
using engine::Text;
using platform::Prefs;
using enum Match::DifficultyMode;

constexpr int kIndia = 1, kPakistan = 8, kUae = 13, kAfghanistan = 14;

class TeamChoice : public test::TournamentStage {
protected:
    // The league name travels in the static scene parameter, so it has to be set before the frames
    // in which the picker starts. The profile is saved first so that the file matches what the
    // test has set up.
    ChoosePlayerTeam& Choose(const std::string& league) {
        SaveLoad::Save();
        OnClickGoScene::parameter = league;
        auto& choice = New<ChoosePlayerTeam>();
        choice.goTo = New<GoToTournamentOverview>();
        choice.continueButton = stage.Add();
        stage.RunFrames();
        return choice;
    }

    // Three labels share one text object, which therefore shows whatever was written last; the
    // tests read only the dialog box.
    SetTeamsChange& Shop(ChoosePlayerTeam& choice) {
        auto& shop = New<SetTeamsChange>();
        shop.choosePlayerTeam = choice;
        shop.OverlayBuyTeam = stage.Add();
        shop.overlayTeamCost = shop.overlayTeamHeading = shop.overlayPlayerCash = New<Text>();
        shop.overlayTeamImage = New<Image>();
        shop.dialogBox = scenes::AddDialogBox(stage.Add());
        return shop;
    }

    // Adds the button to the picker's own object, where IsLocked looks for it. No frame is run
    // here, so a test can still set further fields, such as tournamentSetup, before the picker
    // starts.
    template <class Picker>
    Picker& NewPicker() {
        auto& picker = New<Picker>();
        picker.textDisplay = New<Text>();
        picker.Self().template Add<engine::Button>();
        return picker;
    }

    static bool IsLocked(const engine::Component& picker) {
        return !picker.Self().Require<engine::Button>().interactable;
    }
};

// Neither the side shown first nor the next one is owned, and Trigger on such a side must start
// nothing. Two steps back, one before the first shown, is an owned side, and only that choice
// reaches the saved profile.
TEST_F(TeamChoice, OnlyAnOwnedSideCanBeConfirmed) {
    auto& choice = Choose("Cricket World Championship 2015");
    EXPECT_FALSE(choice.continueButton->IsActive());
    choice.IncreaseIndex(1);
    EXPECT_FALSE(choice.continueButton->IsActive());
    choice.Trigger();
    EXPECT_THAT(PlayerData::currentTournaments, testing::IsEmpty());

    choice.IncreaseIndex(-2);
    EXPECT_TRUE(choice.continueButton->IsActive());
    choice.Trigger();
    ASSERT_TRUE(SaveLoad::Load());
    const TournamentPool& saved = *PlayerData::currentTournaments.at(0)->tournament;
    EXPECT_EQ(saved.myTeam->ID, kUae);
    EXPECT_EQ(saved.myTeam_GroupIndex, 1);
    EXPECT_TRUE(saved.tournamentStarted);
}

// Leftovers of a sequence and a campaign are set before each pass, and opening the league must
// clear both. Only the pass with a tournament under way goes on to its overview.
TEST_F(TeamChoice, OpeningALeagueTakesOverFromWhateverWasPlayedBefore) {
    for (const bool resumes : {false, true}) {
        if (resumes) Begin("AsiaCup", kAfghanistan);
        PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
        QN::Campaign::setTeams = true;
        Choose("AsiaCup");
        EXPECT_EQ(PlayerData::currentTournamentType, PlayerData::TournamentType::Tournament);
        EXPECT_FALSE(QN::Campaign::setTeams);
        EXPECT_EQ(LoadingScreen::levelName == "TOverview_AsiaCup", resumes);
    }
}

// A tournament has to work on its own copies of the league and the squad. The first is changed to
// 20 overs and another opener, and the second must again show 10 overs and the usual one. The
// opener's id is copied out because the reference to the order does not outlive the deletion.
TEST_F(TeamChoice, WhatOneTournamentChangesNeverReachesTheNext) {
    auto& first = Choose("AsiaCup");
    auto& overs = NewPicker<SetTournamentOvers>();
    overs.tournamentSetup = first;
    overs.Toggle();
    first.Trigger();
    EXPECT_EQ(CurrentTournament()->overs, 20);
    auto& order = CurrentTournament()->myTeam->cricketers;
    const int opener = order[0]->id;
    std::swap(order[0], order[12]);
    PlayerData::DeleteAllTournaments();

    Choose("AsiaCup").Trigger();
    EXPECT_EQ(CurrentTournament()->overs, 10);
    EXPECT_EQ(CurrentTournament()->myTeam->cricketers[0]->id, opener);
}

// One credit short of 380 buys nothing and leaves the owned side selected. The exact price goes
// through and the first purchase pays 25 back, while the second ends at 0. CompleteUnlockTeam is
// called twice to show that a repeat neither charges nor rewards again.
TEST_F(TeamChoice, APurchaseNeedsTheWholePriceAndOnlyTheFirstIsRewarded) {
    SignIn();
    auto& choice = Choose("AsiaCup");
    auto& shop = Shop(choice);
    shop.SetChosenTeam(kAfghanistan);
    const struct {
        int team, credits, left, shown;
        const char* heading;
    } steps[] = {{kIndia, 379, 379, kAfghanistan, "Couldn't unlock India"},
                 {kIndia, 380, 25, kIndia, "PURCHASED India"},
                 {kPakistan, 200, 0, kPakistan, "PURCHASED Pakistan"}};
    for (const auto& step : steps) {
        PlayerData::credits = step.credits;
        shop.TryUnlockTeam(step.team);
        shop.CompleteUnlockTeam();
        shop.CompleteUnlockTeam();
        stage.RunFrames(2);
        EXPECT_EQ(shop.dialogBox->header->text, step.heading);
        EXPECT_EQ(PlayerData::credits, step.left);
        EXPECT_EQ(choice.GetChosenTeam()->info->ID, step.shown);
        EXPECT_TRUE(choice.continueButton->IsActive());
    }
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_THAT(PlayerData::purchasedTeams, testing::ElementsAre(kIndia, kPakistan));
}

TEST_F(TeamChoice, TheDifficultyIsRememberedAndFixedForTheTournament) {
    auto& choice = Choose("AsiaCup");
    auto& picker = NewPicker<SetTournamentDifficulty>();
    picker.tournamentSetup = choice;
    picker.starsDisplay = {New<Image>(), New<Image>(), New<Image>()};
    stage.RunFrames();
    EXPECT_EQ(picker.textDisplay->text, "Amateur");
    picker.Toggle();
    // Out of range, so the difficulty stays at the 1 that Toggle chose.
    picker.Choose(7);
    EXPECT_EQ(Prefs().GetInt("nextmatchdifficulty"), 1);
    EXPECT_EQ(picker.starsDisplay[1]->color.a, 1);
    EXPECT_FLOAT_EQ(picker.starsDisplay[2]->color.a, 0.2f);
    choice.Trigger();

    for (const bool isStarted : {false, true}) {
        // Plants a different preference, which the match picker must put back to the tournament's
        // 1, whether or not the match has started.
        Prefs().SetInt("nextmatchdifficulty", 2);
        MatchData::match->isMatchStarted = isStarted;
        auto& forMatch = NewPicker<SetMatchDifficulty>();
        stage.RunFrames();
        EXPECT_EQ(MatchData::match->difficulty, Professional);
        EXPECT_EQ(Prefs().GetInt("nextmatchdifficulty"), 1) << "a title's achievements go by it";
        EXPECT_TRUE(IsLocked(forMatch));
    }
}

// In AsiaCup the tournament's 10 overs beat both the stored 30 and the match's 20. Without a
// tournament the stored choice counts: 25 is not on offer and becomes 30, and 0 becomes 10.
// Toggling goes 10, 20, 30 and back to 10. World T2 has a single length, so toggling changes
// nothing and the button is locked.
TEST_F(TeamChoice, AMatchTakesItsOversFromItsTournamentOrElseFromTheLastChoice) {
    const struct {
        const char* league;
        int stored, before, shown, afterToggle;
    } cases[] = {{"AsiaCup", 30, 20, 10, 20},
                 {"World T2", 30, 2, 2, 2},
                 {nullptr, 30, 10, 30, 10},
                 {nullptr, 25, 20, 30, 10},
                 {nullptr, 0, 30, 10, 20}};
    for (const auto& c : cases) {
        if (c.league)
            Begin(c.league, kAfghanistan);
        else
            MatchData::match = std::make_shared<Match>();
        MatchData::match->overs = c.before;
        Prefs().SetInt("nextmatchovers", c.stored);
        auto& picker = NewPicker<SetMatchOvers>();
        stage.RunFrames();
        EXPECT_EQ(picker.textDisplay->text, std::to_string(c.shown) + " Overs");
        picker.Toggle();
        EXPECT_EQ(MatchData::match->overs, c.afterToggle);
        EXPECT_EQ(Prefs().GetInt("nextmatchovers"), c.afterToggle);
        EXPECT_EQ(IsLocked(picker), c.shown == c.afterToggle);
    }
}

TEST_F(TeamChoice, ASwapGoesByTheLastTwoPicksAndChangesTheSidesSkill) {
    TournamentPool& pool = Begin("AsiaCup", kAfghanistan);
    Open<SetTeamsFromTournament>();
    auto& list = New<SquadSelectionButtonsList>();
    list.teams = New<SetTeamsForMatch>();
    list.swapButton = stage.Add();
    list.battingOverallText = New<Text>();
    // One row more than the squad of 15, to show that the spare row is hidden.
    for (int row = 0; row < 16; ++row)
        list.Self().AddChild("row").Add<SquadSelectPlayer>().Self().Add<Image>();
    stage.RunFrames(2);
    EXPECT_TRUE(list.Self().Child(14).IsActive() && !list.Self().Child(15).IsActive());
    const auto before = pool.myTeam->cricketers;
    const std::string skill = list.battingOverallText->text;

    // The third pick pushes out the first, so rows 2 and 14 trade places and row 5 is untouched.
    for (const int row : {5, 2, 14}) list.ChooseSwapPlayer(row);
    list.Swap();
    // The match's side and the tournament's side must both show the new order, or the swap would
    // be lost after this match.
    EXPECT_EQ(MatchData::match->chasing->team->cricketers[2], before[14]);
    EXPECT_EQ(pool.myTeam->cricketers[14], before[2]);
    EXPECT_LT(std::stoi(list.battingOverallText->text), std::stoi(skill));
}

// From 2 the chasing side moves to 3; the next would be 4, which is defending, so it wraps round
// to 0. The sides are set before the component's first frames, in which it picks them up.
TEST_F(TeamChoice, ASideMovingThroughItsGroupSkipsTheOther) {
    TournamentPool& pool = Begin("AsiaCup", kAfghanistan);
    pool.chooseTeamsFromNextMatchOnly = false;
    const auto& group = pool.groups[0]->teams;
    MatchData::match->chasing = group[2];
    MatchData::match->defending = group[4];
    auto& sides = New<SetTeamsForMatch>();
    stage.RunFrames(2);
    for (const int expected : {3, 0}) {
        sides.ToggleIndex_Chasing();
        EXPECT_EQ(sides.chasing, group[expected]);
    }
}

}  // namespace
