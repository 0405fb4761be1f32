/*
 * Puts the profile's display components on a stage, fills PlayerData by hand, runs frames and
 * compares the texts, widths, colours and rows that appear. The Displays fixture loads a small
 * level table; its Add helpers build a component together with the parts it needs, and Shown,
 * Width and Rows read the outcome. MatchXP adds a ledger of two matches for the lists and totals
 * of XP and credits. Displays write only while frames run, so a test sets its data first, then
 * runs the stage, then looks.
 */
#include <gmock/gmock.h>

#include "data/master_list.h"
#include "profile/displays/get_xp_display.h"
#include "profile/displays/match_xp.h"
#include "profile/displays/profile_labels.h"
#include "profile/displays/profile_lists.h"
#include "profile/player_data.h"
#include "support/stage.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Text;
using testing::ElementsAre;
using testing::IsEmpty;
using XP = GetXPDisplay::XPDisplayEnum;
using Texts = std::vector<std::string>;

class Displays : public testing::Test {
protected:
    // The level thresholds are 0, 100, 250 and 500; the expected numbers in the tests below follow
    // from them.
    Displays() { PlayerData::level->DownloadFromFile({"level,xp", "0,0", "1,100", "2,250", "3,500"}); }

    // Replaces the whole ledger. An entry reads amount, reason, match and credits.
    static void SetLedger(const std::vector<XPAccumulate>& entries) {
        PlayerData::xpa->xp.clear();
        for (const auto& entry : entries)
            PlayerData::xpa->xp.push_back(std::make_shared<XPAccumulate>(entry));
    }

    Text& Label(std::string text = "") {
        Text& label = stage.Add().Add<Text>();
        label.text = std::move(text);
        return label;
    }

    /// A display on a label of its own.
    template <class Display>
    Display& Add() {
        Text& label = Label();
        auto& display = label.Self().Add<Display>();
        // Some displays have a text member that must be tied to the label and others have none;
        // the check lets one helper serve both.
        if constexpr (requires { display.text; }) display.text = label;
        return display;
    }

    GetXPDisplay& AddXP(XP mode) {
        auto& display = Add<GetXPDisplay>();
        display.en = mode;
        // So high a speed brings the bar to its target within the few frames a test runs. The
        // width of 300 set below is that of a full bar.
        display.lerpSpeed = 1000;
        display.Self().Add<engine::Widget>().width = 300;
        return display;
    }

    template <class Row>
    static Row& AddTemplate(const engine::Component& list, int textCount) {
        Object& row = list.Self().AddChild("template");
        for (int i = 0; i < textCount; ++i) row.AddChild("text").Add<Text>();
        return row.Add<Row>();
    }

    static std::string Shown(const engine::Component& display) { return display.Self().Require<Text>().text; }
    static float Width(const GetXPDisplay& bar) { return bar.Self().Require<engine::Widget>().width.value; }

    /// Each shown row as its name and texts, joined by "|".
    static Texts Rows(const engine::Component& list) {
        Texts rows;
        for (const Object* row : list.Self().Children()) {
            // The template stays a child of the list, so it must be inactive once the list is
            // filled or it would count as a row.
            if (!row->IsActive()) continue;
            rows.push_back(row->name);
            for (const Text* text : row->GetAllInChildren<Text>()) rows.back() += "|" + text->text;
        }
        return rows;
    }

    test::Stage stage;
};

TEST_F(Displays, XPAndLevelFollowTheTableToBothItsEnds) {
    // The texts are the total, the next and the previous threshold, the XP still missing, the
    // level and the next level. A total of 120 lies between 100 and 250, so 130 are missing and
    // the bar shows 20 / 150 of 300, which is 40. Below the table, -5 stays at level 0 with an
    // empty bar. Above it, 9000 keeps 500 as both thresholds and fills the bar, while the next
    // level still reads 4.
    const struct {
        int total;
        Texts shown;
        float barWidth;
    } cases[] = {
        {120, {"120 XP", "250 XP", "100 XP", "130 XP", "1", "2"}, 40},
        {100, {"100 XP", "250 XP", "100 XP", "150 XP", "1", "2"}, 0},
        {-5, {"-5 XP", "100 XP", "0 XP", "105 XP", "0", "1"}, 0},
        {9000, {"9000 XP", "500 XP", "500 XP", "0 XP", "3", "4"}, 300},
    };
    for (const auto& c : cases) {
        SetLedger({{c.total, "Scored runs", 1, 0}});
        auto& next = Add<GetLevelDisplay>();
        next.useNextLevelInstead = true;
        const std::vector<engine::Component*> labels{&AddXP(XP::CurrentXP),   &AddXP(XP::NextLevelXP),
                                                     &AddXP(XP::PrevXP),      &AddXP(XP::XpToNextLevel),
                                                     &Add<GetLevelDisplay>(), &next};
        const auto& bar = AddXP(XP::Bar_XpToNextLevel);
        stage.RunFrames(2);
        for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Shown(*labels[i]), c.shown[i]) << c.total;
        EXPECT_NEAR(Width(bar), c.barWidth, 0.01) << c.total;
    }
    EXPECT_THAT(stage.log, IsEmpty());
}

TEST_F(Displays, WhatNeedsTheLevelTableWaitsForIt) {
    SetLedger({{120, "Scored runs", 1, 0}});
    // Takes out the table that the fixture loaded and leaves an empty one; it is put back further
    // down.
    const LevelXP table = std::exchange(*PlayerData::level, {});
    const auto &total = AddXP(XP::CurrentXP), &next = AddXP(XP::NextLevelXP);
    const auto& bar = AddXP(XP::Bar_XpToNextLevel);
    const auto& level = Add<GetLevelDisplay>();
    stage.RunFrames(2);
    // The total comes from the ledger alone, so it appears without the table.
    EXPECT_EQ(Shown(total), "120 XP");
    EXPECT_EQ(Shown(next), "");
    EXPECT_EQ(Width(bar), 0);

    *PlayerData::level = table;
    stage.RunFrames();
    EXPECT_EQ(Shown(next), "250 XP");
    EXPECT_EQ(Shown(level), "1");
}

TEST_F(Displays, TheBarWaitsThenEasesToTheSameWidthEachTimeItIsShown) {
    SetLedger({{175, "Scored runs", 1, 0}});
    auto& bar = AddXP(XP::Bar_XpToNextLevel);
    bar.waitTime = 1;
    bar.lerpSpeed = 0.2f;
    // 175 XP is halfway from 100 to 250, so the bar heads for 150. After 2 seconds, 1 of them
    // spent waiting, it has eased for 1 second at 0.2 and stands near 150 * (1 - e^-0.2) = 27. The
    // second round must start from 0 again and still take 300 as the full width; had it kept the
    // 27 as full, it would end near 2.
    for (int showing = 0; showing < 2; ++showing) {
        bar.Self().SetActive(true);
        stage.RunSeconds(0.9f);
        EXPECT_EQ(Width(bar), 0);
        stage.RunSeconds(1.1f);
        EXPECT_NEAR(Width(bar), 27, 1.5);
        bar.Self().SetActive(false);
    }
}

TEST_F(Displays, CreditsAreWrittenOnThe35thFrameAndEvery34After) {
    const auto& display = Add<GetCreditDisplay>();
    PlayerData::credits = 120;
    stage.RunFrames(34);
    EXPECT_EQ(Shown(display), "");
    stage.RunFrames();
    PlayerData::credits = 7;
    // This makes 34 + 1 + 33 = 68 frames, one short of the second write on frame 69, so the change
    // to 7 must not show yet.
    stage.RunFrames(33);
    EXPECT_EQ(Shown(display), "120 CR");
    stage.RunFrames();
    EXPECT_EQ(Shown(display), "7 CR");
}

TEST_F(Displays, TextsWithNamesWaitForTheRoster) {
    // 777 is in no roster, so it is shown as its number, and the teams keep the order in which
    // they are stored.
    PlayerData::ach->teamsUsedInCWC = {14, 777, 10};
    auto &used = Add<GetCWCWinners>(), &won = Add<GetCWCWinners>();
    used.getUsedTeamsInstead = true;
    const auto& statistics = Add<GetStatistics>();
    stage.RunFrames(2);
    // Even empty statistics wait for the roster, though their text then names nobody.
    EXPECT_EQ(Shown(used) + Shown(statistics), "");

    LoadGameData();
    stage.RunFrames();
    EXPECT_EQ(Shown(used), "Teams used in CWC: 3/14\nAfghanistan\n777\nZimbabwe");
    EXPECT_EQ(Shown(won), "Teams won CWC: 0/14");
    EXPECT_EQ(Shown(statistics), "NO STATISTICS RECORDED.\nPLAY A MATCH TO GET GOING!");
}

TEST_F(Displays, AchievementsAreListedLeastCompleteFirst) {
    PlayerData::ach->achievements.clear();
    PlayerData::ach->AddNew({"a", "Done", "all", 1});
    // 5 / 14 is 35.71 %: the row cuts it to 35%, where rounding would give 36%, and the plain text
    // keeps 15 significant digits.
    PlayerData::ach->AddNew({"b", "Begun", "some", 5.0 / 14});
    PlayerData::ach->AddNew({"c", "Untried", "none", 0});
    auto& list = stage.Add().Add<CreateAchievementBoxList>();
    list.templateText = AddTemplate<engine::Button>(list, 3);
    // A row left in the list from before must be gone once the list is filled.
    list.Self().AddChild("stale row").Add<engine::Button>();
    const auto& asText = Add<GetAchievements>();
    stage.RunFrames(2);

    EXPECT_THAT(Rows(list), ElementsAre("ACH_Untried|Untried|none|0%", "ACH_Begun|Begun|some|35%",
                                        "ACH_Done|Done|all|100%"));
    EXPECT_EQ(Shown(asText),
              "Untried: none, status: 0%\nBegun: some, status: 35.7142857142857%\nDone: all, status: 100%\n");
}

TEST_F(Displays, TrophiesAreListedNewestFirstEvenWhenUnknown) {
    LoadGameData();
    // The first number is the tournament, the second the team. 555 and 777 are unknown, so the row
    // shows the numbers in place of names.
    for (const Trophy trophy : {Trophy{3, 14}, Trophy{555, 777}, Trophy{0, 10}})
        PlayerData::trophies.push_back(std::make_shared<Trophy>(trophy));
    auto& list = stage.Add().Add<CreateTrophyList>();
    auto& row = AddTemplate<UITrophyObject>(list, 2);
    row.tournamentName = row.Self().Child(0).Require<Text>();
    row.teamName = row.Self().Child(1).Require<Text>();
    row.teamLogo = row.Self().Add<engine::Image>();
    list.templateText = row;
    stage.RunFrames();

    EXPECT_THAT(Rows(list), ElementsAre("ACH_0|World Championship|Zimbabwe", "ACH_555|555|777",
                                        "ACH_3|Asia Cup|Afghanistan"));
    // Child 0 is the template, so child 3 is the last row, the trophy won with team 14.
    EXPECT_EQ(list.Self().Child(3).Require<engine::Image>().picture, MasterList::GetTeam(14)->logoSprite);
    EXPECT_THAT(stage.log, IsEmpty());
}

class MatchXP : public Displays {
protected:
    MatchXP() {
        // The last match is 8, with 1 + 150 + 50 = 201 XP and 15 + 5 = 20 CR. The entry of match 7
        // is there to show up wherever the two are mixed.
        SetLedger({{900, "An earlier match", 7, 90},
                   {1, "Started match", 8, 0},
                   {150, "Scored runs", 8, 15},
                   {50, "Won match", 8, 5}});
    }

    XPAchievementListDisplay& AddList() {
        auto& list = stage.Add().Add<XPAchievementListDisplay>();
        list.templateText = AddTemplate<engine::Image>(list, 2);
        list.showBothXPandCR = true;
        return list;
    }
};

TEST_F(MatchXP, TheLastMatchsRowsAppearOneByOneBeforeWhatFollowsThem) {
    auto& list = AddList();
    Object& purse = stage.Add();
    purse.SetActive(false);
    list.showAfterComplete = {purse};
    // Long enough for two of the three rows, so the purse must still be hidden.
    stage.RunSeconds(0.55f);
    EXPECT_EQ(Rows(list).size(), 2u);
    EXPECT_FALSE(purse.IsActive());

    stage.RunSeconds(0.2f);
    // The first row has no credits and therefore leaves out the CR part, although the list is set
    // to show both.
    EXPECT_THAT(Rows(list), ElementsAre("8_Started match_1XP|Started match|1 XP",
                                        "8_Scored runs_150XP|Scored runs|150 XP  /  15 CR",
                                        "8_Won match_50XP|Won match|50 XP  /  5 CR"));
    EXPECT_TRUE(purse.IsActive());
}

TEST_F(MatchXP, ATierBeginsJustAboveItsThreshold) {
    const Color bronze = Color::Bytes(161, 117, 97), silver = Color::Bytes(126, 126, 126);
    // Each threshold itself still belongs to the tier below: 100 is white and 101 bronze, 250
    // bronze and 251 silver, 500 silver and 501 the third colour.
    const std::pair<int, Color> cases[] = {{100, engine::kWhite}, {101, bronze},
                                           {250, bronze},         {251, silver},
                                           {500, silver},         {501, Color::Bytes(154, 131, 55)}};
    for (const auto& [amount, plate] : cases) {
        SetLedger({{amount, "Scored runs", 1, 0}});
        const auto& list = AddList();
        stage.RunSeconds(0.3f);
        // Child 0 is again the template, so child 1 is the only entry's row, which has appeared by
        // now.
        EXPECT_EQ(list.Self().Child(1).Require<engine::Image>().color, plate) << amount;
    }
}

TEST_F(MatchXP, TotalsSumWhatIsAskedFor) {
    const auto total = [&](bool lastMatch, bool credits, int multiplier, std::string prefix = "") {
        auto& display = Add<XPAchievementListDisplay>();
        display.lastMatchTotalXP = display.Self().Require<Text>();
        display.onlyTotalOfLastMatch = true;
        // When this is false the sum runs over the whole ledger, in spite of the flag set above:
        // 90 + 20 = 110 CR.
        display.onlyLastMatch = lastMatch;
        display.getCRInstead = credits;
        display.multiplier = multiplier;
        display.prefix = std::move(prefix);
        stage.RunFrames();
        return Shown(display);
    };
    EXPECT_EQ(total(true, false, 1), "201 XP");
    // The multiplier applies to the sum, 2 * 20, and the prefix goes in front unchanged.
    EXPECT_EQ(total(true, true, 2, "GET "), "GET 40 CR");
    EXPECT_EQ(total(false, true, 1), "110 CR");
    SetLedger({});
    EXPECT_EQ(total(true, false, 1), "0 XP");
}

TEST_F(MatchXP, TheTransferCountsUpToTheBalanceAndPaysNothing) {
    // The balance of 107 already contains what was earned, so 7 CR starts at 107 - 7 = 100. Each
    // step takes 1 from the first label and adds 2 to the second, which stops at 107; the first is
    // then at 3 and gives way to the congratulation. With 0 CR the full balance shows at once, and
    // a label that holds no number leaves both texts alone.
    const std::pair<std::string, Texts> cases[] = {
        {"7 CR",
         {"7 CR|100 CR", "6 CR|102 CR", "5 CR|104 CR", "4 CR|106 CR", "3 CR|107 CR",
          "Congratulations!|107 CR"}},
        {"2 CR", {"2 CR|105 CR", "1 CR|107 CR", "Congratulations!|107 CR"}},
        {"0 CR", {"0 CR|107 CR", "Congratulations!|107 CR"}},
        {"no number", {"no number|untouched"}},
    };
    PlayerData::credits = 107;
    for (const auto& [earned, expected] : cases) {
        auto& transfer = stage.Add().Add<FillCRFromOneToAnother>();
        transfer.first = Label(earned);
        transfer.second = Label("untouched");
        Texts seen;
        for (int frame = 0; frame < 120; ++frame) {
            stage.RunFrames();
            const std::string both = transfer.first->text + "|" + transfer.second->text;
            // Only changes are recorded, so the result does not depend on how many frames a step
            // lasts.
            if (seen.empty() || seen.back() != both) seen.push_back(both);
        }
        EXPECT_EQ(seen, expected);
    }
    // The count is for show: four transfers later the balance is the same.
    EXPECT_EQ(PlayerData::credits, 107);
}

}  // namespace
