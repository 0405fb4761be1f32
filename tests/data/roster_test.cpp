/*
 * Checks the player data: ratings and their colours, the roster text, the card filters and the
 * data sheets. Roster tests hand rows to Parse, which replaces the static roster text, and
 * MakeCricketer then interprets one row by its number. Rows are therefore checked when a player is
 * made, not when the text arrives. MakeAllCricketers fills a cache, after which repeated requests
 * for a cached player return the same object.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/data.h"
#include "data/download_teams_data.h"
#include "support/sandbox.h"

namespace {

using enum DCricketer::eAttribute;
using Roster = DownloadTeamsData;
using testing::HasSubstr;
using testing::ThrowsMessage;

void Parse(const std::string& rows) {
    Roster::DownloadFromFile({"roster", "header\n" + rows});
}

// Batting is (80 + 80 + 82) / 3 = 80.67, cut to 80; bowling is (87 + 88) / 2 = 87.5, cut to 87.
// Counting the aggression of 10 or the speed of 150 would change both.
TEST(Cricketer, DropsFractionsAndIgnoresAggressionAndSpeedInItsRatings) {
    const Cricketer c{.firstName = "Asha",
                      .lastName = "Rao",
                      .nationality = "India",
                      .bat_skillShotPower = 80,
                      .bat_skillShotTiming = 80,
                      .bat_skillComposure = 82,
                      .bat_skillAggression = 10,
                      .bowl_Skill = 87,
                      .bowl_Accuracy = 88,
                      .bowl_Speed = 150};
    EXPECT_EQ(c.ToString(), "Asha Rao // 80 // 87");
    EXPECT_EQ(c.GetOvr(), 87);
}

TEST(Cricketer, ColoursRatingsInBands) {
    // The ratings sit on both sides of each band's edge: 91 and 90, 86 and 85, 81 and 80, 71 and
    // 70. In the lowest band red and alpha fade with the rating, so 35 gives 35 / 70 = 0.5.
    const struct {
        int rating;
        float red, green, alpha;
    } cases[] = {
        {91, 0.05f, 0.5f, 1}, {90, 0.55f, 1.057f, 1.1f}, {86, 0.55f, 1.057f, 1.1f}, {85, 1, 0.84f, 1},
        {81, 1, 0.84f, 1},    {80, 1, 0.54f, 1},         {71, 1, 0.54f, 1},         {70, 1, 0, 1},
        {35, 0.5f, 0, 0.5f}};
    for (const auto& c : cases) {
        const engine::Color colour = Cricketer::GetStatColor(c.rating);
        EXPECT_THAT((std::vector{colour.r, colour.g, colour.a}),
                    testing::Pointwise(testing::FloatNear(1e-3f), {c.red, c.green, c.alpha}))
            << c.rating;
    }
}

TEST(RosterText, ReadsNamesHandsAndStyles) {
    test::Sandbox sandbox;
    // A lone full name is split at its first space, and a single word becomes the last name. Hands
    // and styles are case-sensitive: "l" does not count as left-handed and "Fast" falls back to
    // medium. A blank rating reads as 0, and the empty line takes no number. The final column
    // chooses the name used, 0 for the first and 1 for the last.
    Parse(
        "1,Jan,de Wit,,L,70,Lleg,60,9,South Africa,1\r\n"
        "2,Ali Raza Mir, ,,l, ,RFast,+55,0,Pakistan,0\n\n"
        "3,Solo,,,R,40, Rfast ,80,3,India,2\n");
    const struct {
        std::string first, last, called;
        int batting;
        bool batsRight, bowlsRight;
        BowlerType style;
    } cases[] = {{"Jan", "de Wit", "de Wit", 70, false, false, BowlerType::LegSpin},
                 {"Ali", "Raza Mir", "Ali", 0, true, true, BowlerType::Medium},
                 {"", "Solo", "", 40, true, true, BowlerType::Fast}};
    int number = 0;
    for (const auto& c : cases) {
        const auto made = Roster::MakeCricketer(++number);
        EXPECT_EQ(
            std::tuple(made->id, made->firstName, made->lastName, made->PrefName(), made->GetBattingOvr()),
            std::tuple(number, c.first, c.last, c.called, c.batting));
        EXPECT_EQ(std::tuple(made->bat_RightHanded, made->bowl_RightHanded, made->bowl_Type),
                  std::tuple(c.batsRight, c.bowlsRight, c.style));
    }
    // Numbers start at 1, so with three rows both 0 and 4 are out of range.
    EXPECT_THROW(Roster::MakeCricketer(0), std::out_of_range);
    EXPECT_THROW(Roster::MakeCricketer(4), std::out_of_range);
}

TEST(RosterText, BlamesTheLineOfAMalformedRowOnlyWhenItIsAskedFor) {
    test::Sandbox sandbox;
    // The rows fail in turn for a missing column, a rating with a letter in it, a blank hand, an
    // empty style, a number too large for 32 bits and a line holding just a carriage return, which
    // does not count as empty.
    for (const char* row :
         {"2,A,B,,R,70,Rmed,60,9,India", "2,A,B,,R,7x,Rmed,60,9,India,1", "2,A,B,, ,70,Rmed,60,9,India,1",
          "2,A,B,,R,70,,60,9,India,1", "2,A,B,,R,70,Rmed,4294967296,9,India,1", "\r"}) {
        Parse(std::string("1,A,B,,R,70,Rmed,60,9,India,1\n\n") + row);
        EXPECT_NO_THROW(Roster::MakeCricketer(1));
        EXPECT_THAT([] { Roster::MakeCricketer(2); }, ThrowsMessage<DataError>(HasSubstr("roster:4: ")))
            << row;
    }
}

TEST(RosterText, DrawsSpeedsByStyle) {
    test::Sandbox sandbox;
    const struct {
        std::string style;
        int slowest, fastest;
    } cases[] = {{"fast", 120, 149}, {"med", 100, 134}, {"off", 80, 99}, {"leg", 80, 99}};
    for (const auto& c : cases) {
        Parse("1,A,B,,R,70,R" + c.style + ",60,9,India,1");
        std::set<int> speeds;
        // Both limits are inclusive. The widest range, 100 to 134, has 35 speeds, so a thousand
        // even draws are almost certain to hit both ends.
        for (int i = 0; i < 1000; ++i) speeds.insert(Roster::MakeCricketer(1)->bowl_Speed);
        EXPECT_EQ(std::pair(*speeds.begin(), *speeds.rbegin()), std::pair(c.slowest, c.fastest)) << c.style;
    }
}

TEST(RosterText, SharesOnlyTheCachedPlayers) {
    test::Sandbox sandbox;
    Roster::DownloadFromFile({});
    EXPECT_FALSE(Roster::hasDownloadedData);
    Parse("1,A,B,,R,70,Rmed,60,9,India,1\n2,C,D,,R,70,Rmed,60,9,Nepal,1");
    EXPECT_TRUE(Roster::hasDownloadedData);
    // Having the text is not enough: the list stays empty until MakeAllCricketers has run.
    EXPECT_THAT(Roster::GetAllCricketers("All"), testing::IsEmpty());

    Roster::MakeAllCricketers("Nepal");
    // Player 1 is not from Nepal and so is not cached, which means that each call builds a new
    // object. Player 2 is cached and shared.
    EXPECT_NE(Roster::MakeCricketer(1), Roster::MakeCricketer(1));
    EXPECT_EQ(Roster::MakeCricketer(2), Roster::MakeCricketer(2));

    Roster::MakeAllCricketers("All");
    EXPECT_THAT(Roster::GetAllCricketers("India"), testing::ElementsAre(Roster::MakeCricketer(1)));
}

TEST(CardFilters, CountAnAllRounderAsBothBatterAndBowler) {
    // A card counts as both while its ratings are at most 5 apart: 70 and 75 still do, 70 and 76
    // do not.
    const struct {
        int batting, bowling;
        bool batter, bowler;
    } cases[] = {{70, 75, true, true}, {75, 70, true, true}, {70, 76, false, true}, {76, 70, true, false}};
    for (const auto& c : cases) {
        DCricketer card;
        card.BatOverall = c.batting;
        card.BowlOverall = c.bowling;
        EXPECT_EQ(std::pair(card.DoesHaveAttribute(Batter), card.DoesHaveAttribute(Bowler)),
                  std::pair(c.batter, c.bowler))
            << card.ToString();
    }
}

TEST(CardFilters, SelectByCountryAndLeaveOutNumbers) {
    const auto select = DCricketer::GetDCricketersByAttributes;
    // "All" matches in any case, but a country must be spelt exactly. An unknown or absent name
    // throws instead of selecting nothing.
    EXPECT_EQ(select({{Country, 0, "aLL"}}).size(), 667u);
    EXPECT_EQ(select({{Country, 0, "West Indies"}}).size(), 28u);
    EXPECT_THROW(select({{Country, 0, "india"}}), std::invalid_argument);
    EXPECT_THROW(select({{Country}}), std::invalid_argument);

    // Leaving out cards 1 and 3 turns 667 into 665, starting with 2 and 4. Indices run from 1 to
    // 667, and GetByIndex returns null outside them.
    const auto rest = select({{NotDuplicate, 0, "", {1, 3}}});
    ASSERT_EQ(rest.size(), 665u);
    EXPECT_EQ(std::pair(rest[0]->index, rest[1]->index), std::pair(2, 4));
    EXPECT_EQ(DCricketer::GetByIndex(0), nullptr);
    EXPECT_EQ(DCricketer::GetByIndex(668), nullptr);
}

TEST(Sheets, LoadAndShareTheirRows) {
    EXPECT_EQ(
        std::tuple(Data::CricketerStatType().Length(), Data::Pack().Length(), Data::PlayerCardType().Length(),
                   Data::Equipment().Length(), Data::Manufacturer().Length()),
        std::tuple(9, 15, 8, 30, 5));
    const auto& tiers = Data::PlayerCardType();
    // Comparing addresses shows that lookup by key and the named accessor give the same row, not
    // equal copies.
    EXPECT_EQ(tiers.Item("Gold"), &tiers.Gold());
    EXPECT_FALSE(tiers.ContainsKey("gold"));
    // Rows count from 0, so 8 is one past the last of the eight tiers.
    EXPECT_THROW(tiers.Item(8), std::out_of_range);

    const auto& bat = Data::Equipment().Item(7);
    // References to other sheets are pointers to their rows, so the tiers are compared by address.
    EXPECT_EQ(std::tuple(bat.name, bat.increase, bat.baseRequired, bat.maxAllowed),
              std::tuple("Supermax", 2.f, &tiers.Gold(), &tiers.GoldRare()));
    EXPECT_EQ(bat.manufacturer->name, "ZX");
    EXPECT_THAT(bat.stats, testing::ElementsAre(Data::CricketerStatType().Item("BatOverall")));
    EXPECT_THAT(Data::Manufacturer().Item(0).description, HasSubstr("plain, honest"));

    const auto& pack = Data::Pack().Item(13);
    EXPECT_EQ(std::tuple(pack.id, pack.players.bronze, pack.players.allstar),
              std::tuple("AllstarPlayer", 2, 1));
    EXPECT_THAT(pack.specificPlayers, testing::ElementsAre("Cricketer1"));
    EXPECT_EQ(Data::Pack().Item(14).equipment.silver, 2);
}

}  // namespace
