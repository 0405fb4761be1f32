/*
 * Checks how keywords such as "score" or "grouplist_0" become display text, and how a
 * DisplayTextData component puts the result on a label or picture. The keyword functions are
 * called directly on small teams, matches and pools built here; the binder tests run frames on a
 * stage. An answer of std::nullopt differs from an empty string: the first means there is no
 * answer, the second an answer with nothing to show. Tournament data reaches the binder through
 * the static TournamentData::saveData.
 */
#include "frontend/widgets/display_text_data.h"

#include <gtest/gtest.h>

#include "art/ui/basics.h"
#include "competitions/tournament_save_data.h"
#include "data/master_list.h"
#include "frontend/widgets/display_keywords.h"
#include "support/stage.h"

namespace {

// Points follow from the wins at two each, so a table row such as "1/0/0/0.5/ 2 pts" agrees with
// itself.
std::shared_ptr<TournamentTeam> Entry(std::string name, int wins, float netRunRate) {
    auto entry =
        std::make_shared<TournamentTeam>(std::make_shared<TeamInfo>(TeamInfo{.name = std::move(name)}));
    entry->wins = wins;
    entry->points = 2 * wins;
    entry->netRunRate = netRunRate;
    return entry;
}

// The pool has one group that is also its final. The losing Owls are listed first on purpose
// useful to the table test, which must sort the Foxes above them.
std::shared_ptr<TournamentPool> FinishedPool() {
    auto pool = std::make_shared<TournamentPool>();
    // The local pointer shares the group with the pool, so what is filled in below shows up in
    // both.
    auto stage = pool->groups.emplace_back(std::make_shared<Group>());
    stage->name = "Final";
    stage->teams = {Entry("Owls", 0, -1.f / 3), Entry("Foxes", 1, 0.5f)};
    stage->matches = {
        std::make_shared<Match>("Cup", stage->teams[0], stage->teams[1], 10, 0, 0, false, true, 1)};
    // The inner assignment sets the pool's winner and passes the same team on as the group's
    // winner.
    stage->winners = {pool->tournamentWinner = stage->teams[1]};
    return pool;
}

// Twelve players are made so that the first eleven and the full list differ: one stops at k, the
// other at l. Only b is marked as preferring the last name, hence the single Z in second place. An
// empty team and an unknown list both give empty text.
TEST(DisplayKeywords, ListATeamsPlayers) {
    TeamInfo team;
    EXPECT_EQ(display_keywords::TeamText("playerlist_full", team), "");
    for (char letter = 'a'; letter <= 'l'; ++letter) {
        team.cricketers.push_back(std::make_shared<Cricketer>(
            Cricketer{.firstName = {letter}, .lastName = "Z", .preferredName = letter == 'b'}));
    }
    EXPECT_EQ(display_keywords::TeamText("playerlist_firstxi_pref", team), "a\nZ\nc\nd\ne\nf\ng\nh\ni\nj\nk");
    EXPECT_TRUE(display_keywords::TeamText("playerlist_full", team)->ends_with("k Z\nl Z"));
    EXPECT_EQ(display_keywords::TeamText("playerlist_other", team), "");
}

// The target is one more than the first innings scored, so 181 reads as 180. Overs are counted in
// sixes: 27 balls are 4 overs and 3 balls, written 4.3. The second innings has no text at all yet.
TEST(DisplayKeywords, ReadTheFirstInningsAndWaitForTheChase) {
    Match match;
    match.chaseTarget = 181;
    match.chaseTargetWickets = 6;
    match.chaseTargetBalls = 27;
    EXPECT_EQ(display_keywords::MatchText("score", match, false), "180/6");
    EXPECT_EQ(display_keywords::MatchText("overs", match, false), "4.3 overs");
    EXPECT_EQ(display_keywords::MatchText("score", match, true), std::nullopt);
    EXPECT_EQ(display_keywords::MatchText("overs", match, true), std::nullopt);
}

TEST(DisplayKeywords, ReadATournamentsStages) {
    const test::Sandbox sandbox;
    const auto pool = FinishedPool();
    // Taken from the match itself, so the cases do not depend on how a fixture is worded.
    const std::string fixture = pool->GetMatch(0, 0)->ToString() + "\n";
    // A space before the index is accepted. A group past the end gives no answer, while a negative
    // index for the match list gives empty text.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"grouplist_ 0",
         "Final     / W / L / T / NRR / pts \nFoxes 1/0/0/0.5/ 2 pts\nOwls 0/0/0/-0.3333333/ 0 pts\n"},
        {"grouplist_1", std::nullopt},
        {"matchlist_0", "Final\n" + fixture},
        {"matchlist_-1", ""},
        {"finallist_0", fixture},
        {"final", ""},
        {"matchresult_final", "Foxes\n"},
        {"matchresult_0", ""},
        {"nonsense", std::nullopt},
    };
    for (const auto& [keyword, text] : cases)
        EXPECT_EQ(display_keywords::TournamentText(keyword, *pool), text) << keyword;
    // The pool's tournamentWinner is still set here, so the empty result shows that the keyword
    // reads the winners of the group.
    pool->groups[0]->winners.clear();
    EXPECT_EQ(display_keywords::TournamentText("matchresult_final", *pool), "");
}

// The binder leaves its target alone for four frames, writes on the fifth and then switches itself
// off, so later changes to the team would not be picked up by it.
TEST(DisplayTextData, ShowsATeamOnTheFifthFrame) {
    test::Stage stage;
    // The master list has to be loaded before a team is taken from it.
    LoadGameData();
    auto logo = art::Picture(stage.Add(), "");
    auto binder = logo.With<DisplayTextData>();
    binder->team = MasterList::GetTeam(1);
    binder->objectName = "teamlogo";
    stage.RunFrames(4);
    EXPECT_EQ(logo->picture, "");
    stage.RunFrames();
    EXPECT_EQ(logo->picture, binder->team->logoSprite);
    EXPECT_FALSE(binder->IsEnabled());
}

// Ten frames are well past the fifth, yet the label keeps its text as long as there is no save.
// The binder stays on, fills the label one frame after the save appears, and logs nothing while
// waiting.
TEST(DisplayTextData, KeepsTryingUntilItsSourceIsReady) {
    test::Stage stage;
    auto label = art::Label(stage.Add(), "?");
    auto binder = label.With<DisplayTextData>();
    binder->tournamentSaveDataName = "CURRENTTOURNAMENT";
    binder->objectName = "winners_teamname";
    stage.RunFrames(10);
    EXPECT_EQ(label->text, "?");

    TournamentData::saveData = std::make_shared<TournamentSaveData>(TournamentSaveData{FinishedPool()});
    stage.RunFrames();
    EXPECT_EQ(label->text, "Foxes");
    EXPECT_TRUE(stage.log.empty());
}

}  // namespace
