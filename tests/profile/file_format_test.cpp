/*
 * Loads stored profiles, saves them again and compares the records as JSON, then checks shared
 * objects and what each file version brings. Transcript turns the bytes of a message into JSON
 * straight from nrbf::Message, so the comparison does not rest on the record types that did the
 * loading and saving. Transcribe does this for a whole file, while Listing reads expected records
 * from a .jsonl fixture. Both round fractions to single precision, or equal values could differ in
 * their last digits.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "profile/profile_bytes.h"
#include "services/server_settings.h"

namespace {

using Json = nlohmann::json;
using Node = nrbf::Message::Node;
using Value = nrbf::Message::Value;
using nrbf::wire::Primitive;

// A member's place in its list is its stored number, so 2 in WicketType reads "LBW". A number
// beyond the list makes at() throw instead of passing unnoticed.
const std::map<std::string_view, std::vector<std::string>> kEnumMembers = {
    {"BowlerType", {"Fast", "Medium", "OffSpin", "LegSpin"}},
    {"WicketType", {"Bowled", "Caught", "LBW", "RunOut", "Stumped"}},
    {"BallData+BallResult", {"Dot", "Runs", "Wide", "NoBall", "Wicket"}},
    {"Condition+ConditionType",
     {"WicketsLost", "OversUp", "BatterOut", "BowlerWickets", "ChaseTarget", "LastBalls",
      "BeatOtherTeamScore", "BallsLeft", "PlayerScore", "BallsTaken", "PlayerBalls"}},
    {"Match+DifficultyMode", {"Amateur", "Professional", "Legend"}},
    {"Match+MatchOutcome", {"Chasing", "Tie", "Defending"}},
    {"Match+MatchType", {"LimitedOvers", "TestMatch"}},
    {"Match+WinCondition", {"ChaseTarget", "LastBalls", "BeatOtherTeamScore"}},
    {"UnlockCode+RewardType", {"Credits", "XP", "Team", "Mode", "Player", "Kit"}},
};

/// Spells a message the way the fixtures' .jsonl files do, knowing nothing of the game's records.
class Transcript {
public:
    explicit Transcript(const std::string& bytes) : message_(nrbf::Message::Parse(bytes)) {}

    // Good for one call on each transcript: ids_ keeps the objects already met, so a second call
    // would give a bare "$ref" for a root that is an object.
    Json Root() { return Of(message_.root); }

private:
    Json Of(const Value& value) {
        // For a node the bits are its index in the message, not a value.
        if (value.kind == Value::Kind::Node) return Of(message_.nodes[value.bits]);
        switch (value.primitive) {
            case Primitive::None: return nullptr;
            case Primitive::Boolean: return value.bits != 0;
            // The bits are held unsigned and wider; narrowing them brings back the sign of a
            // negative number.
            case Primitive::Int32: return static_cast<int32_t>(value.bits);
            case Primitive::Single: return std::bit_cast<float>(static_cast<uint32_t>(value.bits));
            // Rounded to float because Listing does the same to the fractions it parses.
            case Primitive::Double: return static_cast<float>(std::bit_cast<double>(value.bits));
            default: return value.bits;
        }
    }

    Json Of(const Node& node) {
        if (node.kind == Node::Kind::Text) return node.text;
        if (node.kind == Node::Kind::Object) return OfObject(node);
        Json elements = Json::array();
        for (const Value& value : message_.ValuesOf(node)) {
            // Runs of nulls, such as the spare slots of a list, are dropped and leave no gap in
            // the JSON.
            if (value.kind != Value::Kind::Nulls) elements.push_back(Of(value));
        }
        return elements;
    }

    Json OfObject(const Node& node) {
        const auto name = node.layout->name;
        const auto values = message_.ValuesOf(node);
        if (kEnumMembers.contains(name)) return kEnumMembers.at(name).at(values[0].bits);
        // A generic name spells out its arguments too, so a pair or dictionary that holds lists
        // also contains "List". The outer kinds are therefore tested before it.
        if (engine::Contains(name, "KeyValuePair")) return Json::array({Of(values[0]), Of(values[1])});
        if (engine::Contains(name, "Dictionary")) {
            Json table = Json::object();
            // A dictionary stores its version, comparer and size first, so its pairs are the
            // fourth value. The keys become JSON names and must be texts.
            for (const Json& pair : Of(values[3])) table[pair[0]] = pair[1];
            return table;
        }
        if (engine::Contains(name, "List")) {
            const Json items = Of(values[0]);
            // The second value is the list's size. Spare slots of a number array hold zeros rather
            // than nulls, so two numbers in an array of four need this cut to come out as two.
            return Json(items.begin(), items.begin() + values[1].bits);
        }
        if (name.starts_with("System.")) return Of(values[0]);

        // The object gets its number before its members are visited, so a member that leads back
        // to it becomes a "$ref" and the walk ends. Numbers follow the order of first meeting,
        // starting at 1.
        const auto [seen, isNew] = ids_.emplace(&node, ids_.size() + 1);
        Json object{{isNew ? "$id" : "$ref", seen->second}};
        for (size_t i = 0; isNew && i < values.size(); ++i) {
            object[std::string(node.layout->members[i])] = Of(values[i]);
        }
        return object;
    }

    nrbf::Message message_;
    std::map<const Node*, size_t> ids_;
};

std::vector<Json> Transcribe(const platform::Path& file) {
    std::vector<Json> records;
    for (const std::string& message : test::Messages(file)) records.push_back(Transcript(message).Root());
    return records;
}

std::vector<Json> Listing(const std::string& fixture) {
    const auto singlePrecision = [](int, Json::parse_event_t, Json& value) {
        // Returning true keeps the value; the callback only rounds fractions.
        if (value.is_number_float()) value = value.get<float>();
        return true;
    };
    std::vector<Json> records;
    for (const std::string& line : engine::Split(platform::ReadFile(test::Fixture(fixture)), '\n')) {
        if (!line.empty()) records.push_back(Json::parse(line, singlePrecision));
    }
    return records;
}

TEST(ProfileFormat, FilesOfAnotherWriterSurviveLoadAndSave) {
    constexpr size_t kAchievements = 7;
    // The heavy profile has no listing, so it is compared with a transcript of its own file from
    // before loading.
    const std::pair<const char*, std::vector<Json>> cases[] = {
        {"profile-v13.kxvb", Listing("profile-v13.jsonl")},
        {"profile-v7.kxvb", Listing("profile-v7.jsonl")},
        {"profile-heavy.kxvb", Transcribe(test::Fixture("profile-heavy.kxvb"))},
    };
    for (const auto& [fixture, expected] : cases) {
        SCOPED_TRACE(fixture);
        test::Sandbox sandbox;
        ASSERT_TRUE(SaveLoad::LoadFromFile(test::Fixture(fixture)) && SaveLoad::Save());
        EXPECT_THAT(sandbox.log, testing::IsEmpty());

        auto saved = Transcribe(SaveLoad::filePath());
        ASSERT_EQ(saved.size(), 18u);
        // Saving writes version 13 whatever was loaded, which is why the comparison below starts
        // behind this record.
        EXPECT_EQ(saved[0], 13);
        // Loading adds the achievements that the file lacks, behind those it has.
        Json& table = saved[kAchievements]["achievements"];
        EXPECT_EQ(table.size(), 29u);
        // Cuts the table back to the rows the file had. A null table has size 0, so all rows go,
        // and the next line restores the null that the expected record holds.
        table.erase(table.begin() + expected[kAchievements]["achievements"].size(), table.end());
        if (table.empty()) table = nullptr;
        // Runs over the expected records alone, since a file may hold fewer than the 18 that are
        // saved.
        for (size_t i = 1; i < expected.size(); ++i) {
            EXPECT_EQ(Json::diff(expected[i], saved[i]), Json::array()) << "record " << i + 1;
        }
    }
}

TEST(ProfileFormat, AStoppedMatchComesBackWithItsObjectsShared) {
    test::Sandbox sandbox;
    ASSERT_TRUE(SaveLoad::LoadFromFile(test::Fixture("profile-v13.kxvb")));
    const auto save = PlayerData::currentTournaments.at(0);
    const auto match = save->GetCurrentMatch();
    const Inning& chase = *match->GetInning();

    EXPECT_EQ(chase.GetBallsBowled(), 14);
    // These checks compare pointers: the match and the save must lead to the same team object, not
    // to two with equal contents, and likewise for the stats and the batter.
    EXPECT_EQ(match->chasing, save->GetMyTeam());
    EXPECT_EQ(match->chasingStats, chase.chasingStats);
    EXPECT_THAT(chase.chasingStats->batters, testing::Contains(chase.balls.back()->batter));
}

TEST(ProfileFormat, EachVersionLoadsExactlyItsOwnRecords) {
    for (int version = 0; version <= 13; ++version) {
        SCOPED_TRACE(version);
        test::Sandbox sandbox;
        auto messages = test::FullProfile();
        // The profile holds the records of all versions; only the number in front changes, so what
        // is loaded depends on that number alone.
        messages[0] = test::MessageOf(version);
        test::Store(messages);
        // Values from before the load: at version 0 the credits stay at 5, but both lists must be
        // emptied.
        PlayerData::credits = 5;
        PlayerData::purchasedTeams = PlayerData::tournamentsWon = {7, 7, 7};

        ASSERT_TRUE(SaveLoad::Load());

        // The order is that of the versions that brought the records, one for each of 13 versions.
        const std::vector<bool> loaded = {
            !PlayerData::currentTournaments.empty(),
            PlayerData::statistics->overallRuns > 0,
            !PlayerData::xpa->xp.empty(),
            PlayerData::ach->hasFifty,
            !PlayerData::purchasedTeams.empty(),
            PlayerData::level->loaded,
            !PlayerData::tournamentsWon.empty(),
            !PlayerData::trophies.empty(),
            !PlayerData::codesUsed.empty(),
            !PlayerData::currentSequenceMatches.empty(),
            !PlayerData::codesUsed_new.empty(),
            PlayerData::squadVersion != 0,
            ServerSettings::settings != ServerSettings::standardSettings,
        };
        // Version 4, for example, expects four times true, up to hasFifty, and the resize fills
        // the other nine with false.
        std::vector<bool> expected(version, true);
        expected.resize(loaded.size());
        EXPECT_EQ(loaded, expected);
        EXPECT_EQ(PlayerData::credits, version == 0 ? 5 : 9383);
        // Versions 4 to 7 keep the two achievements stored in the profile. Before 4 none are read
        // and from 8 on the missing ones are added, so both end with 29.
        const bool keepsShortTable = version >= 4 && version < 8;
        EXPECT_EQ(PlayerData::ach->achievements.size(), keepsShortTable ? 2u : 29u);
        EXPECT_THAT(sandbox.log, testing::IsEmpty());
    }
}

}  // namespace
