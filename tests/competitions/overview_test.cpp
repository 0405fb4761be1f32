/*
 * Checks the tournament's overview screens and news against an Asia Cup in which the player leads
 * Afghanistan. The fixture starts the tournament, and helpers finish matches with chosen outcomes
 * so that tables, fixtures and articles have results to show. Most tests build a component by
 * hand, give it the text and image objects it writes to, run the stage's frames and read those
 * objects back. Matches 0 to 3 of the group are the player's, which many of the expected orders
 * and indexes rely on.
 */
#include "competitions/news/ui_match_report.h"
#include "competitions/overview/group_table.h"
#include "competitions/overview/matchups.h"
#include "competitions/overview/ui_team_scores_ipl_bar.h"
#include "competitions/overview/ui_tournament_screen.h"
#include "competitions/set_teams_from_tournament.h"
#include "engine/base/strings.h"
#include "tournament_stage.h"

namespace {

using engine::Image;
using engine::Text;
using testing::ElementsAre;

/// The Asia Cup with Afghanistan, whose four fixtures come first: Bangladesh, Sri Lanka, Pakistan, India.
class Overview : public test::TournamentStage {
protected:
    // The outcome and margin are set before the match is finished, so that they are there to be
    // recorded. The margin of 4 returns in texts such as "by 4 wkts".
    static void Finish(Match& match, Outcome outcome) {
        match.outcome = outcome;
        match.winBy = 4;
        match.FinishMatch();
    }

    // Plays the player's next fixtures in turn. Opening SetTeamsFromTournament points
    // `MatchData::match` at the current fixture, and opening it again after each result moves on,
    // so the fixture after the last outcome is current at the end. In these matches `Chasing` is a
    // win for Afghanistan and `Defending` a loss.
    void PlayMine(std::initializer_list<Outcome> outcomes) {
        Open<SetTeamsFromTournament>();
        for (const Outcome outcome : outcomes) {
            Finish(*MatchData::match, outcome);
            Open<SetTeamsFromTournament>();
        }
    }

    UIMatchReport& AddCard(engine::Object& parent) {
        auto& card = parent.AddChild("card").Add<UIMatchReport>();
        card.Self().Add<engine::Widget>().height = 90;
        card.teams = {New<Image>(), New<Image>()};
        card.title = New<Text>();
        card.desc = New<Text>();
        card.vs = New<Text>();
        card.bg = New<Image>();
        // Gives each badge colour its own index as its red value, so a test can tell from the
        // number which colour a card took.
        for (int i = 0; i < UIMatchReport::BadgeCount; ++i) card.stdWinLossColors[i].r = i;
        return card;
    }

    /// Each card's badge letter and the number of its colour.
    static std::string Badges(const UIMatchNewsTicker& ticker) {
        std::string badges;
        for (const auto& card : ticker.matchups)
            badges += card->vs->text + std::to_string(int(card->bg->color.r)) + " ";
        return badges;
    }

    TournamentPool& pool = Begin("AsiaCup", 14);
};

TEST_F(Overview, TheTableRanksByPointsAndThenByBattingAndMarksThePlayer) {
    PlayMine({Outcome::Tie, Outcome::Defending});
    auto& table = New<UITeamGroupTable>();
    for (int rank = 0; rank < 4; ++rank) {
        auto& row = New<UITeamPointsTable>();
        row.name = New<Text>();
        // One text serves all three counts, since the test reads only the points.
        row.wins = row.losses = row.ties = New<Text>();
        row.points = New<Text>();
        row.logo = row.Self().Add<Image>();
        row.tintIfPlayerTeam = true;
        table.teams.emplace_back(row);
    }
    stage.RunFrames();
    std::vector<std::string> rows;
    for (const auto& row : table.teams)
        rows.push_back(row->name->text + " " + row->points->text +
                       (row->logo->color == row->tintColor ? "*" : ""));
    // The tie with Bangladesh gives each side 1 point and the loss gives Sri Lanka 2. Bangladesh
    // and Afghanistan are level, so the second ranking rule decides their order. The star marks
    // the row whose logo took the tint.
    EXPECT_THAT(rows, ElementsAre("Sri Lanka 2", "Bangladesh 1", "Afghanistan 1*", "India 0"));
}

TEST_F(Overview, MyFixturesTellEachResultUntilTheSlotsRunOut) {
    // Moves the fixture with Bangladesh to the end of the group. Sri Lanka, Pakistan and India
    // then fill the three slots, and Bangladesh finds none left.
    pool.groups[0]->matches[0].swap(pool.groups[0]->matches[9]);
    for (const auto& [index, outcome] : {std::pair(1, Outcome::Chasing), {2, Outcome::Tie}})
        Finish(*pool.GetMatch(0, index), outcome);
    auto& fixtures = New<UITeamFixtures>();
    for (int i = 0; i < 3; ++i) {
        auto& slot = New<UITeamMatchup>();
        slot.t = {New<Image>(), New<Image>()};
        slot.names[1] = New<Text>();
        slot.vs = New<Text>();
        slot.outcome = New<Text>();
        slot.bg = New<Image>();
        fixtures.matchups.emplace_back(slot);
    }
    stage.RunFrames();
    std::vector<std::string> lines;
    for (const auto& slot : fixtures.matchups)
        lines.push_back(slot->vs->text + " " + slot->names[1]->text + slot->outcome->text);
    // India's match is unplayed, so its line has neither a verb before the name nor a margin after
    // it.
    EXPECT_THAT(lines, ElementsAre("beat Sri Lanka by 4 wkts", "tied Pakistan", " India"));
}

TEST_F(Overview, ItOpensOnTheStageBeingPlayed) {
    for (const bool inFinal : {false, true}) {
        // The first pass looks at an untouched group stage; the second wins all four group
        // fixtures, which takes the player to the knockout.
        if (inFinal) PlayMine({Outcome::Chasing, Outcome::Chasing, Outcome::Chasing, Outcome::Chasing});
        auto& screen = New<UITournamentScreen>();
        screen.GroupTables = stage.Add();
        screen.KnockoutTables = stage.Add();
        // The first entry is null, so the screen has to cope with a stage that has no glitter.
        screen.knockOutGlitter = {nullptr, stage.Add(), stage.Add()};
        stage.RunFrames();
        screen.ToggleScreen(4);
        EXPECT_EQ(screen.GroupTables->IsActive(), !inFinal);
        EXPECT_EQ(screen.KnockoutTables->IsActive(), inFinal);
        EXPECT_FALSE(screen.knockOutGlitter[1]->IsActive());
        EXPECT_EQ(screen.knockOutGlitter[2]->IsActive(), inFinal);
    }
}

TEST_F(Overview, AScoreBarAbbreviatesThousandsAndGrowsWithItsShare) {
    auto& bar = New<UITeamScoresIPLBar>();
    bar.totalScore = New<Text>();
    bar.playerCount = New<Text>();
    const auto& frame = bar.Self().Add<engine::Widget>();
    bar.SetTeam(20, 1240, 999, 2480);
    // 1240 is shortened to one decimal of a thousand, while 999 stays below the limit and is
    // written out.
    EXPECT_EQ(bar.totalScore->text + "/" + bar.playerCount->text, "1.2 k/999");
    // 1240 of 2480 is a half share, which makes the bar 440 high.
    EXPECT_FLOAT_EQ(frame.height.value, 440);
}

TEST_F(Overview, TheNewsTableSkipsEmptyAndLastCellsAndShipsTenOfEachKind) {
    auto& ticker = New<UIMatchNewsTicker>();
    // The last cell of a row is dropped, so X and C are lost, and F survives because an empty cell
    // follows it. The gap between A and B, the blank line and the unknown kind OTHER must add
    // nothing.
    ticker.newsArticles.text = "HYPE UP\tA\t\tB\tX\r\nHYPE UP\tC\n\nOTHER\tD\tE\nMATCH TIED\tF\t";
    ticker.LoadDataFromFile();
    EXPECT_THAT(ticker.hype, ElementsAre("A", "B"));
    EXPECT_THAT(ticker.matchTied, ElementsAre("F"));

    auto& shipped = New<UIMatchNewsTicker>();
    shipped.newsArticles = TextAsset::Read("data/news_articles.tsv");
    shipped.LoadDataFromFile();
    for (const auto& kind : {shipped.hype, shipped.reportHeadline, shipped.reportDesc, shipped.matchTied})
        EXPECT_GE(kind.size(), 10u);
    EXPECT_THAT(shipped.hype, testing::Each(testing::Not(testing::HasSubstr("@"))))
        << "a preview has no figures";
}

TEST_F(Overview, PlaceholdersFollowTheStateOfTheMatch) {
    Match& match = *pool.GetMatch(0, 0);
    const auto fill = [&](const char* text) {
        return UIMatchNewsTicker::ConvertTextToNewsStory(text, match);
    };
    // Before the match, # and $ stand for the two teams, quotation marks are removed, and @ stays
    // as it is because there are no figures yet.
    EXPECT_EQ(fill("\"#\" v $ @"), "Afghanistan v Bangladesh @");
    const auto numbers = engine::Split(fill("^ ^"), ' ');
    // The number lies between 5 and 19 and has to be the same at both places in one story.
    EXPECT_THAT(numbers, ElementsAre(testing::MatchesRegex("[5-9]|1[0-9]"), numbers[0]));
    Finish(match, Outcome::Defending);
    // Once the match is finished, # is the winner and $ the loser, so the names change places
    // after this loss. The asterisk gives the last name of `MOM`, and @ now gives the figures.
    const std::string story = fill("# beat $: * @");
    EXPECT_EQ(story, "Bangladesh beat Afghanistan: " + match.MOM->lastName + " " + match.MOMStats);
}

TEST_F(Overview, EachStageAndStateHasItsOwnArticle) {
    auto& ticker = New<UIMatchNewsTicker>();
    // With a single entry in each list, the choice of template cannot vary.
    ticker.reportHeadline = {"# win"};
    ticker.reportDesc = {"$ lose"};
    ticker.matchTied = {"level"};
    // The order matters: a state from `Won` onwards counts as complete below, which takes in
    // `Tied`.
    enum State { ToCome, Live, Won, Tied };
    const struct {
        int stageSize;
        State state;
        const char *headline, *textStart;
    } cases[] = {
        {10, ToCome, "", "Match 2 preview: Afghanistan vs Bangladesh"},
        {10, Live, "Match 2 in progress", "Afghanistan need 80 to win against Bangladesh"},
        {4, Won, "Afghanistan win", "Match 2: Bangladesh lose"},
        {10, Tied, "MATCH TIED!", "Match 2: level"},
        {2, ToCome, "SEMI-FINAL 2: Afghanistan v Bangladesh", "Tonight's titanic clash"},
        {2, Live, "LIVE SEMI-FINAL: Afghanistan v Bangladesh", "Afghanistan need 80"},
        {1, Live, "LIVE: Afghanistan v Bangladesh", "Afghanistan need 80"},
        {1, Won, "Afghanistan ARE THE CHAMPIONS!",
         "Afghanistan have won the tournament after beating Bangladesh."},
    };
    for (const auto& c : cases) {
        // A copy, so that no case inherits the state of the one before and the tournament itself
        // stays unplayed.
        Match match = *pool.GetMatch(0, 0);
        match.chaseTarget = 80;
        match.isMatchStarted = c.state != ToCome;
        match.isMatchComplete = c.state >= Won;
        match.outcome = c.state == Tied ? Outcome::Tie : Outcome::Chasing;
        const auto article = ticker.SetArticle(match, 2, c.stageSize);
        EXPECT_EQ(article.headline, c.headline);
        // Compares just the beginning, since an article may go on after it.
        EXPECT_THAT(article.text, testing::StartsWith(c.textStart));
    }
}

TEST_F(Overview, TheCarouselShowsTheCurrentFixtureSecondAndWrapsRound) {
    PlayMine({Outcome::Chasing, Outcome::Defending});
    Finish(*pool.GetMatch(0, 9), Outcome::Tie);
    auto& ticker = New<UIMatchNewsTicker>();
    for (int i = 0; i < 4; ++i) ticker.matchups.emplace_back(AddCard(ticker.Self()));
    stage.RunFrames();
    // The cards start one match before the current one: the loss at index 1, the current fixture
    // at 2, the player's match at 3 and another side's at 4. Colour 3 marks the current fixture, 6
    // a coming match of the player and 5 a coming match of others.
    EXPECT_EQ(Badges(ticker), "l2 vs3 vs6 vs5 ");
    ticker.IncrementIndex(-2);
    // Two steps back from index 1 is -1, which wraps to 9, the tied match. Indexes 0, 1 and 2
    // follow it.
    EXPECT_EQ(Badges(ticker), "t4 w1 l2 vs3 ");
}

TEST_F(Overview, TheListScrollsToTheCurrentFixtureAndFollowsThePlayersRound) {
    // Builds the list form of the ticker. It has a scroll view, and the cards are added as
    // children without being entered in `matchups`, which the ticker fills itself.
    const auto openList = [&]() -> UIMatchNewsTicker& {
        auto& ticker = New<UIMatchNewsTicker>();
        ticker.matchupsParentScroll = ticker.Self().Add<engine::ScrollView>();
        ticker.Self().Add<engine::Widget>().gap = 10;
        for (int i = 0; i < 2; ++i) AddCard(ticker.Self());
        stage.RunFrames();
        return ticker;
    };
    PlayMine({Outcome::Chasing, Outcome::Chasing});
    // A card is 90 high and the gap is 10, so an offset of 100 is exactly one card.
    EXPECT_EQ(openList().matchupsParentScroll->Offset(), 100);

    // Continues with the two remaining group fixtures. Four wins put the player in the final,
    // which becomes the first card, and the second has no match to show.
    PlayMine({Outcome::Chasing, Outcome::Chasing});
    const auto& cards = openList().matchups;
    EXPECT_THAT(cards[0]->title->text, testing::StartsWith("FINAL: Afghanistan v"));
    EXPECT_EQ(cards[1]->title->text, "TBA");
}

}  // namespace
