/*
 * Compares the shipped player table with fixed expectations: totals, rating ranges, row blocks and
 * single rows. The first tests scan the raw rows through Count and Extremes. The squad-filling
 * tests go through Passing, which uses the program's own attribute filter, so they cover that
 * query as well as the data. The last test loads the game data and compares the players made from
 * it with the cards. An edit to the table therefore usually needs matching numbers here.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "data/data.h"
#include "data/download_teams_data.h"
#include "data/master_list.h"
#include "support/sandbox.h"

namespace {

using enum DCricketer::eAttribute;
using enum DCricketer::eNationality;
using Card = const DCricketer&;
using testing::ElementsAre;
using testing::Pair;

// Row numbers start at 1 and both ends are included, so 151 to 151 covers one row. Nothing checks
// the bounds, so last must not exceed the table's length.
int Count(const std::function<bool(Card)>& matches, int first = 1, int last = 667) {
    const auto rows = Data::Cricketer().begin();
    return static_cast<int>(std::count_if(rows + first - 1, rows + last, matches));
}

int Passing(const std::vector<AttributeStruct>& filters) {
    return static_cast<int>(DCricketer::GetDCricketersByAttributes(filters).size());
}

// Returns the smallest and largest value, read from the two ends of a sorted set. With no styles
// every card counts. A style that matches no card would leave the set empty, and reading its ends
// would be undefined.
std::pair<int, int> Extremes(const std::function<int(Card)>& value,
                             const std::set<std::string>& styles = {}) {
    std::set<int> values;
    for (Card card : Data::Cricketer()) {
        if (styles.empty() || styles.contains(card.bowlType)) values.insert(value(card));
    }
    return {*values.begin(), *values.rbegin()};
}

TEST(ShippedRoster, HasItsQuotaOfEveryKindOfPlayer) {
    // An assertion, because the counts below read up to row 667 and must not start on a shorter
    // table.
    ASSERT_EQ(Data::Cricketer().Length(), 667);
    EXPECT_EQ(Count([](Card c) { return c.BatType == DCricketer::eBatType::L; }), 161);
    EXPECT_EQ(Count([](Card c) { return c.BowlHand == DCricketer::eBowlHand::L; }), 117);
    EXPECT_EQ(Count([](Card c) { return c.PreferredName == 0; }), 56);
    EXPECT_EQ(Count([](Card c) { return c.ShirtNo == 0; }), 39);
    EXPECT_EQ(Count([](Card c) { return c.Firstname.find(' ') != std::string::npos; }), 7);
    EXPECT_EQ(Count([](Card c) { return c.Lastname.find(' ') != std::string::npos; }), 13);
    EXPECT_EQ(Count([](Card c) { return c.Firstname.empty() || c.Lastname.empty(); }), 0);
    EXPECT_EQ(Count(&DCricketer::isKeeper), 62);
    EXPECT_EQ(Count(&DCricketer::overrideLegendary), 1);
    // 258 and 257 make 515, so at least 152 of the 667 cards are neither.
    EXPECT_EQ(Count(&DCricketer::IsBatter), 258);
    EXPECT_EQ(Count(&DCricketer::IsBowler), 257);

    std::map<std::string, int> styles;
    // One slot per nationality, indexed by the enum's value, so the expected list below follows
    // the enum's order.
    std::vector<int> countries(DCricketer::kNationalityCount);
    // A multiset keeps repeats, so a second card with the same high number would show up as an
    // extra element.
    std::multiset<int> bigShirts;
    std::set<std::string> ids;
    for (Card card : Data::Cricketer()) {
        ++styles[card.bowlType];
        ++countries[static_cast<int>(card.Nationality)];
        if (card.ShirtNo > 99) bigShirts.insert(card.ShirtNo);
        ids.insert(card.id);
    }
    EXPECT_THAT(styles, ElementsAre(Pair("Fast", 192), Pair("LegSpin", 71), Pair("Medium", 222),
                                    Pair("OffSpin", 182)));
    EXPECT_THAT(countries, ElementsAre(127, 242, 26, 36, 28, 24, 20, 25, 22, 15, 15, 15, 15, 22, 17, 18));
    EXPECT_THAT(bigShirts, ElementsAre(212, 228, 451));
    // There are ten fewer ids than rows, so an id does not identify a row. Card 274 shares its id
    // with card 11, and the lookup by id yields card 11.
    EXPECT_EQ(ids.size(), 657u);
    EXPECT_EQ(Data::Cricketer().Item(DCricketer::GetByIndex(274)->id)->index, 11);
}

TEST(ShippedRoster, SpansItsRatingsAndSpeeds) {
    EXPECT_THAT(Extremes(&DCricketer::BatOverall), Pair(33, 97));
    EXPECT_THAT(Extremes(&DCricketer::BowlOverall), Pair(30, 95));
    EXPECT_THAT(Extremes(&DCricketer::GetOvr), Pair(52, 97));
    EXPECT_THAT(Extremes(&DCricketer::BowlSpeed, {"Fast"}), Pair(120, 161));
    EXPECT_THAT(Extremes(&DCricketer::BowlSpeed, {"Medium"}), Pair(45, 133));
    EXPECT_THAT(Extremes(&DCricketer::BowlSpeed, {"OffSpin", "LegSpin"}), Pair(44, 99));

    std::vector<int> perTier;
    // Adding 1 to maxValue makes the upper limit inclusive. The first tier takes in all 667 cards,
    // and the other seven add up to 667 again.
    for (const auto& tier : Data::PlayerCardType())
        perTier.push_back(Passing({{OverallGreaterEqual, tier.threshold}, {OverallLess, tier.maxValue + 1}}));
    EXPECT_THAT(perTier, ElementsAre(667, 13, 46, 117, 57, 187, 104, 143));
}

TEST(ShippedRoster, IsGroupedBySquad) {
    struct Run {
        int first, last;
        DCricketer::eNationality country;
        int players;
    };
    // Ranges may overlap and need not be pure: rows 214 to 354 are 141 cards, of which 103 and 21
    // are counted here. The zero entry says that no Australian stands in rows 507 to 548.
    std::vector<Run> runs{{151, 151, WestIndies, 1},   {152, 152, Pakistan, 1},   {153, 153, India, 1},
                          {214, 354, India, 103},      {214, 354, Australia, 21}, {355, 359, England, 5},
                          {360, 375, Netherlands, 16}, {376, 393, Nepal, 18},     {394, 667, Australia, 206},
                          {507, 548, Australia, 0}};
    for (int squad = 0; squad < 14; ++squad) {
        // Squads have 15 rows, and the single rows 151 to 153 stand between the tenth and the
        // eleventh. Squad 9 starts at 136, squad 10 at 154 and squad 13 at 199, ending at 213.
        const int first = squad * 15 + (squad < 10 ? 1 : 4);
        const auto country = static_cast<DCricketer::eNationality>(squad);
        runs.push_back({first, first + 14, country, 15});
        // Both branches use AnyOfArray, even for a single value, because the conditional operator
        // needs one common matcher type.
        EXPECT_THAT(Count(&DCricketer::isKeeper, first, first + 14),
                    country == Scotland ? testing::AnyOfArray({0}) : testing::AnyOfArray({1, 2, 3}));
    }
    for (const Run& run : runs)
        EXPECT_EQ(Count([&](Card c) { return c.Nationality == run.country; }, run.first, run.last),
                  run.players)
            << run.first;
}

TEST(ShippedRoster, KeepsItsAuthoredPlayers) {
    // Checks what the four authored cards have in common and returns the fields in which they
    // differ.
    const auto row = [](int number) {
        Card c = *DCricketer::GetByIndex(number);
        EXPECT_TRUE(c.BatType == DCricketer::eBatType::R && c.BowlHand == DCricketer::eBowlHand::R);
        EXPECT_TRUE(c.Nationality == India && c.PreferredName == 1);
        return std::tuple(c.BatOverall, c.bowlType, c.BowlSpeed, c.BowlOverall, c.ShirtNo, c.isKeeper,
                          c.overrideLegendary);
    };
    EXPECT_EQ(row(1), std::tuple(94, "Medium", 120, 45, 7, true, false));
    EXPECT_EQ(row(2), std::tuple(97, "Medium", 108, 69, 18, false, false));
    EXPECT_EQ(row(238), std::tuple(88, "OffSpin", 86, 71, 0, false, true));
    EXPECT_EQ(row(667), std::tuple(80, "Fast", 135, 72, 84, false, false));
}

TEST(ShippedRoster, CanFillAStarterSquad) {
    // The limit is exclusive, so a rookie is rated 62 at most. The country is given as text, with
    // 0 in the number's place.
    const AttributeStruct rookie{OverallLess, 63}, indian{Country, 0, "India"};
    EXPECT_EQ(Passing({rookie}), 62);
    // 51 batters and 41 bowlers among 62 rookies mean that at least 30 pass both filters.
    EXPECT_EQ(Passing({rookie, {Batter}}), 51);
    EXPECT_EQ(Passing({rookie, {Bowler}}), 41);
    EXPECT_EQ(Passing({rookie, {Keeper}}), 10);
    EXPECT_EQ(Passing({rookie, indian}), 10);
    EXPECT_GE(Passing({rookie, indian, {Bowler}}), 4);
}

TEST(ShippedRoster, CanFillACareerOpponentOfAnyStrength) {
    for (int target = 55; target <= 96; ++target) {
        SCOPED_TRACE(target);
        // The window runs from target - 5 to target + 2, eight ratings in all: 50 to 57 for target
        // 55, and 91 to 98 for 96.
        const AttributeStruct from{OverallGreaterEqual, target - 5}, below{OverallLess, target + 3};
        EXPECT_GE(Passing({from, below}), 11);
        EXPECT_GE(Passing({from, below, {Batter}}), 4);
        EXPECT_GE(Passing({from, below, {Bowler}}), 3);
        EXPECT_GE(Passing({from, below, {Keeper}}), 1);
        // The demand for Indian bowlers ends with target 83, whose window is 78 to 85.
        if (target < 84) {
            EXPECT_GE(Passing({from, below, {Country, 0, "India"}, {Bowler}}), 4);
        }
    }
}

TEST(ShippedRoster, GivesMatchesAndCardsTheSamePlayers) {
    test::Sandbox sandbox;
    LoadGameData();
    const auto& players = DownloadTeamsData::MakeAllCricketers("All");
    ASSERT_EQ(players.size(), 667u);
    for (const auto& player : players) {
        // The player's id serves as the card's row number here.
        Cricketer fromCard = Cricketer::FromCard(*DCricketer::GetByIndex(player->id));
        EXPECT_EQ(ParseNationality(fromCard.nationality), ParseNationality(player->nationality));
        // The two sides may spell the country differently, so it is compared in parsed form above
        // and then levelled. The speed is levelled too, without a check, so a difference there
        // does not fail the test.
        fromCard.nationality = player->nationality;
        fromCard.bowl_Speed = player->bowl_Speed;
        EXPECT_EQ(fromCard, *player) << player->id;
    }
}

}  // namespace
