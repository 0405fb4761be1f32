/*
 * Exercises loading, saving and backing up the profile, mostly by storing a damaged form of the
 * fixture profile and checking the return values, PlayerData, the log and the folder. Each test
 * works in a sandbox of its own. The rule behind many of them is that a file which could not be
 * read in full, or which holds something the next save would drop, is first copied under a BROKEN
 * name, and that no save goes through until this copy exists.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "profile/profile_bytes.h"
#include "support/full_disk.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kFixtureCredits = 9383;

// Indexes into the messages of FullProfile(). Enumerators without a value count on from the one
// before, so kStatistics is 5.
enum Position { kCredits = 1, kTournaments = 4, kStatistics, kPurchasedTeams = 8, kSquadVersion = 15 };

std::string ProfileBytes() {
    return platform::ReadFile(SaveLoad::filePath());
}

TEST(Loading, WithoutAFileChangesNothing) {
    test::Sandbox sandbox;
    // 5 is neither the fixture's balance nor the 0 of a fresh profile, so a load that touched the
    // credits would show.
    PlayerData::credits = 5;
    EXPECT_FALSE(SaveLoad::Load());
    EXPECT_FALSE(SaveLoad::CreateBackUpAndSaveNew());
    EXPECT_FALSE(SaveLoad::BackupSave());
    EXPECT_EQ(PlayerData::credits, 5);
    EXPECT_THAT(platform::ListFiles(sandbox.Folder()), IsEmpty());
}

TEST(Loading, ADamagedRecordCostsOnlyItselfAndIsCopiedBeforeTheNextSave) {
    const auto whole = test::FullProfile();
    // Each case swaps one message: for junk, a cut record, a neighbouring record, a value of
    // another type, or a tournament whose content no longer holds together. The text replacements
    // keep the length, so the record still reads as a message and fails only on what it says.
    const struct {
        Position position;
        std::string bytes;
        const char* tag;
    } cases[] = {
        {kStatistics, "junk", "ERROR: ST "},
        {kStatistics, whole[kStatistics].substr(0, 200), "ERROR: ST "},
        {kStatistics, whole[kStatistics + 1], "ERROR: ST "},
        {kPurchasedTeams, test::MessageOf(std::vector<std::string>{}), "ERROR: PT "},
        {kSquadVersion, test::MessageOf(true), "ERROR: SQ "},
        {kTournaments, engine::ReplaceAll(whole[kTournaments], "3n68", "3n6x"), "ERROR: CT A batter's score"},
        {kTournaments, engine::ReplaceAll(whole[kTournaments], "defending\x0f", "defendinX\x0f"),
         "ERROR: CT A match lacks a side"},
    };
    for (const auto& c : cases) {
        test::Sandbox sandbox;
        auto messages = whole;
        messages[c.position] = c.bytes;
        const std::string damaged = test::Store(messages);

        // The first load leaves the damaged file where it is, so the second one meets the same
        // error and logs it again.
        EXPECT_TRUE(SaveLoad::Load() && SaveLoad::Load());
        EXPECT_THAT(sandbox.log, ElementsAre(StartsWith(c.tag), StartsWith(c.tag)));
        EXPECT_EQ(PlayerData::currentTournaments.empty(), c.position == kTournaments);
        // A lost statistics record leaves 0 runs behind, not what an earlier case had loaded; in
        // the other cases the fixture's 1250 come through.
        EXPECT_EQ(PlayerData::statistics->overallRuns, c.position == kStatistics ? 0 : 1250);
        EXPECT_THAT(PlayerData::codesUsed_new, SizeIs(2));

        EXPECT_TRUE(SaveLoad::Save() && SaveLoad::Save());
        // Two loads and two saves leave a single copy, equal to the damaged file byte for byte.
        EXPECT_TRUE(test::Copies("BROKEN") == std::vector{damaged});
    }
}

TEST(Loading, AFileCutShortKeepsWhatItHas) {
    test::Sandbox sandbox;
    auto messages = test::FullProfile();
    // Keeps messages 0 to 3 of the 18. The load still counts as a success, and what is absent
    // shows only in the log.
    messages.resize(kTournaments);
    test::Store(messages);
    EXPECT_TRUE(SaveLoad::Load());
    EXPECT_EQ(PlayerData::credits, kFixtureCredits);
    EXPECT_THAT(PlayerData::ach->achievements, SizeIs(29));
    EXPECT_THAT(sandbox.log, SizeIs(13));
}

TEST(Loading, MalformedFilesAreEachKeptAndReplacedByAFreshProfile) {
    test::Sandbox sandbox;
    auto wrongCredits = test::FullProfile();
    // Unlike the later sections, credits of the wrong type make the whole file unreadable.
    wrongCredits[kCredits] = test::MessageOf(std::string("many"));
    std::vector<std::string> stored;
    // The clock stands still, so these all fall in one second.
    for (const auto& messages : {{""}, {"not a profile"}, wrongCredits}) {
        stored.push_back(test::Store(messages));
        PlayerData::credits = 5;
        // The failing load puts a fresh profile in the file's place, so the next one succeeds and
        // finds 0 credits instead of the 5.
        EXPECT_FALSE(SaveLoad::Load());
        EXPECT_TRUE(SaveLoad::Load());
        EXPECT_EQ(PlayerData::credits, 0);
    }
    // Comparing whole lists demands that copies made within one second get different names, and
    // that those names sort in the order of making.
    EXPECT_TRUE(test::Copies("BROKEN") == stored);
    EXPECT_THAT(sandbox.log, testing::Each(StartsWith("COULDNT SERIALIZE TOURNAMENT DATA")));
}

TEST(Loading, AReadErrorDestroysNothing) {
    test::Sandbox sandbox;
    // A folder opens like a file and then fails to read, even for root.
    platform::ReplaceFile(platform::Path(SaveLoad::filePath()) / "contents", "precious");
    PlayerData::credits = 5;

    EXPECT_FALSE(SaveLoad::Load());
    EXPECT_TRUE(sandbox.Logged("Corrupted file: "));
    EXPECT_EQ(PlayerData::credits, 5);

    EXPECT_FALSE(SaveLoad::Save());
    EXPECT_EQ(platform::ReadFile(platform::Path(SaveLoad::filePath()) / "contents"), "precious");

    // The name is worked out before the call; with the clock standing still, FreshNewSave arrives
    // at the same one and moves the unreadable folder there with its contents.
    const platform::Path aside = SaveLoad::DatedPath("BROKEN");
    EXPECT_TRUE(SaveLoad::FreshNewSave());
    EXPECT_EQ(platform::ReadFile(aside / "contents"), "precious");
}

TEST(Saving, OnAFullDiskLeavesFileAndProfileWhole) {
    test::Sandbox sandbox;
    const std::string before = test::Store(test::FullProfile());
    SaveLoad::Load();
    {
        // 1000 bytes are too few for a profile, so the write runs out of room.
        test::FullDisk full(1000);
        EXPECT_FALSE(SaveLoad::Save());
        EXPECT_FALSE(SaveLoad::CreateBackUpAndSaveNew());
    }
    EXPECT_TRUE(sandbox.Logged("Corrupted file: "));
    EXPECT_EQ(PlayerData::credits, kFixtureCredits);
    EXPECT_TRUE(ProfileBytes() == before);
    // A count of one rules out both a half-written file and an unfinished backup left behind.
    EXPECT_THAT(platform::ListFiles(sandbox.Folder()), SizeIs(1));
}

TEST(Saving, WaitsUntilADamagedFileHasBeenCopied) {
    test::Sandbox sandbox;
    const std::string damaged = test::Store({std::string(100'000, 'x')});
    {
        // The 50,000 bytes would hold a new profile but not the 100,000-byte copy. Save must
        // therefore fail here, since going ahead would destroy the only copy of the damaged file.
        test::FullDisk roomForAFreshProfileOnly(50'000);
        EXPECT_FALSE(SaveLoad::Load());
        EXPECT_FALSE(SaveLoad::Save());
    }
    EXPECT_TRUE(SaveLoad::Save());
    EXPECT_TRUE(test::Copies("BROKEN") == std::vector{damaged});
}

TEST(Saving, RefusesATournamentTheGameWouldCrashOnAndKeepsTheLastGoodFile) {
    using Save = TournamentSaveData;
    // Each entry breaks one thing in a sound tournament: a missing object, an index out of range
    // or an impossible count. Some sit right at the limit: a team of 10 and a bowler index of 11
    // both just miss a side of eleven.
    void (*const spoilers[])(Save&) = {
        [](Save& s) { s.tournament = nullptr; },
        [](Save& s) { s.currentGroup = 1; },
        [](Save& s) { s.currentMatch = -1; },
        [](Save& s) { s.tournament->myTeam_GroupIndex = 4; },
        [](Save& s) { s.tournament->groups[0] = nullptr; },
        [](Save& s) { s.GetMyGroup()->numberAdvancingTeams = 4; },
        [](Save& s) { s.GetMyTeam()->team->cricketers.resize(10); },
        [](Save& s) { s.GetCurrentMatch()->defending = nullptr; },
        [](Save& s) { s.GetCurrentMatch()->chasingStats = nullptr; },
        [](Save& s) { s.GetCurrentMatch()->chasingStats->notOut[1] = 99; },
        [](Save& s) { s.GetCurrentMatch()->defendingStats->currentBowler = 11; },
        [](Save& s) { s.GetCurrentMatch()->GetInning()->extraBallsBowled = 99; },
    };
    for (const auto& spoil : spoilers) {
        // The distance from the start of the array gives the entry's index, which names the case
        // when a check fails.
        SCOPED_TRACE(&spoil - spoilers);
        test::Sandbox sandbox;
        const std::string good = test::Store(test::FullProfile());
        SaveLoad::Load();
        spoil(*PlayerData::currentTournaments.at(0));

        // Saving succeeds without the tournament, so the rest of the profile is not held up by it.
        // Both saves log the refusal, because the tournament is still in memory until Load
        // replaces it.
        EXPECT_TRUE(SaveLoad::Save() && SaveLoad::Save() && SaveLoad::Load());

        EXPECT_THAT(sandbox.log, ElementsAre(StartsWith("ERROR CURTOU: "), StartsWith("ERROR CURTOU: ")));
        EXPECT_THAT(PlayerData::currentTournaments, IsEmpty());
        EXPECT_THAT(PlayerData::trophies, SizeIs(1));
        // The stored file was sound, but it is the last to hold the tournament, so it is kept
        // before being replaced. The second save adds no further copy.
        EXPECT_TRUE(test::Copies("BROKEN") == std::vector{good});
    }
}

TEST(Saving, TheBackupFollowsTheProfileFile) {
    test::Sandbox sandbox;
    // The second round shows that an existing backup is replaced and not left at the first
    // balance.
    for (const int credits : {1, 2}) {
        PlayerData::credits = credits;
        EXPECT_TRUE(SaveLoad::Save() && SaveLoad::BackupSave());
        EXPECT_TRUE(platform::ReadFile(sandbox.Folder() / "KXVBsavefile_BACKUP.kxvb") == ProfileBytes());
    }
}

}  // namespace
