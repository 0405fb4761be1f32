/*
 * Follows a career through its file: enciphered JSON in the data folder, read by CC::Setup and
 * written by CC::Save. Tests start from a stored fixture, often with one piece of its JSON
 * replaced and enciphered again, then look at what Setup reports, what the career holds and which
 * files remain. The career also lives in the static CC::career, which has to be cleared before
 * Setup will show what a file contains.
 */
#include <gmock/gmock.h>

#include "career/cc.h"
#include "career/json_serialize_class.h"
#include "career/string_cipher.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "platform/data_folder.h"
#include "platform/deployment.h"
#include "support/sandbox.h"

namespace QN {
namespace {

using platform::ReadFile;
using testing::ElementsAre;
using testing::HasSubstr;

class CareerFile : public testing::Test {
protected:
    CareerFile() { LoadGameData(); }

    static platform::Path File() { return platform::DataFolder() / "ZEZE_career001.arx"; }

    static std::string FixtureJson() {
        // Trimming keeps a line end at the edge of the fixture from becoming part of the
        // enciphered text.
        return std::string(engine::Trim(ReadFile(test::Fixture("career.json"))));
    }
    static std::string Enciphered(std::string_view from, std::string_view to) {
        // If the text to replace were absent, the replacement would do nothing and the test would
        // run on an unchanged career; this makes such a case fail.
        EXPECT_THAT(FixtureJson(), HasSubstr(std::string(from)));
        return StringCipher::Encrypt(engine::ReplaceAll(FixtureJson(), from, to), "KTM");
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& file : platform::ListFiles(platform::DataFolder())) names.push_back(file.filename());
        return names;
    }

    static CC::Found Load(const std::string& content) {
        // Without this a career left in memory could stand in for the file's content.
        CC::career = nullptr;
        platform::ReplaceFile(File(), content);
        return CC::Setup();
    }

    test::Sandbox sandbox;
};

TEST_F(CareerFile, OneFromAnotherWriterLoadsAndIsWrittenBackByteForByte) {
    const std::string original = ReadFile(test::Fixture("ZEZE_career001.arx"));
    // Base64 text whose plus signs have turned into spaces is still accepted, and saving brings
    // the plus signs back, as the comparison with the original shows.
    ASSERT_EQ(Load(engine::ReplaceAll(original, "+", " ")), CC::Found::InFile);

    Career& career = CC::Current();
    EXPECT_TRUE(career.HasGold(1250)) << "a counter has its value before it is first read";
    EXPECT_EQ(career.GetTickets(), 7);
    EXPECT_THAT(career.campaign.squad.playerTokens, ElementsAre(Squad::Tokens{12, 2}, Squad::Tokens{40, 3}));
    EXPECT_EQ(career.campaign.GetNextMatch().index, 3);
    EXPECT_EQ(career.FreeAgentPackPrice(eFreeAgentPack::Silver), 300);

    CC::Save();
    EXPECT_EQ(ReadFile(File()), original);
}

TEST_F(CareerFile, AddingToALoadedCounterStartsFromItsValueAndSaves) {
    Load(ReadFile(test::Fixture("ZEZE_career001.arx")));
    // Gold may go below zero: 1250 - 1255 = -5. Withdrawing 8 of 7 tickets changes nothing. There
    // is no call to Save here, so adding gold has to store the career itself.
    CC::Current().AddGold(-1255);
    CC::Current().WithdrawTickets(8);
    CC::career = nullptr;
    CC::Setup();
    EXPECT_EQ(CC::Current().GetGold(), -5);
    EXPECT_EQ(CC::Current().GetTickets(), 7);
}

TEST_F(CareerFile, ANewCareerIsWrittenWithItsAbsentMembersAsNull) {
    ASSERT_TRUE(CC::CreateNewCareer("career001", 52));
    EXPECT_THAT(
        JsonSerializeClass::ReadFromFile(File()),
        HasSubstr(R"("team":52,"season":0,"seasonMatch":0,"seasonMatchTeams":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
                  R"("info":null,"xpData":null,"money":null,"gold":{"mmdata":"k4m8p2r6t00:)"));
}

TEST_F(CareerFile, MissingMembersKeepTheirDefaultsAndOthersAreKeptOrIgnored) {
    // Renaming one key tests two things at once: a known member is missing and an unknown one is
    // present.
    ASSERT_EQ(Load(Enciphered(R"("seasonMatchTeams")", R"("futureField")")), CC::Found::InFile);
    EXPECT_EQ(CC::Campaign().seasonMatchTeams, std::vector<int>(12));

    // The career's code has to hand this member back unchanged, including the characters outside
    // ASCII and the null.
    const std::string info = R"("info":{"number":7,"name":"Zoë 🏏","nationality":null})";
    ASSERT_EQ(Load(Enciphered(R"("info":null)", info)), CC::Found::InFile);
    EXPECT_THAT(JsonSerializeClass::ToJson(CC::Current()), HasSubstr(info));
}

TEST_F(CareerFile, AnUnreadableOneIsKeptAsideAndANewCareerLeavesItAlone) {
    const std::string original = ReadFile(test::Fixture("ZEZE_career001.arx"));
    // The damage moves inwards: first the enciphered text, then the JSON, then single values.
    // Tokens are stored as pairs of player and count, so the list may not have an odd length, a
    // repeated or unknown player, or a negative count. The team 4294967346 is 2^32 + 50 and would
    // pass for club 50 if it were cut to 32 bits.
    const std::string damaged[] = {
        "",
        "not base64!",
        original.substr(0, 128),
        StringCipher::Encrypt(FixtureJson(), "another phrase"),
        StringCipher::Encrypt("null", "KTM"),
        Enciphered(R"("points":0,)", R"("points":0,,)"),
        Enciphered("k4m8p2r6t01250:", "short:"),
        Enciphered("[12,2,40,3]", "[12,2,40]"),
        Enciphered("[12,2,40,3]", "[12,2,12,3]"),
        Enciphered("[12,2,40,3]", "[9999,2]"),
        Enciphered("[12,2,40,3]", "[12,-2]"),
        Enciphered("[154,", "[0,"),
        Enciphered("[154,", "["),
        Enciphered(R"("team":50)", R"("team":999)"),
        Enciphered(R"("team":50)", R"("team":4294967346)"),
        Enciphered(R"("season":1)", R"("season":99)"),
        Enciphered(R"("seasonMatch":3)", R"("seasonMatch":12)"),
    };
    for (const std::string& content : damaged) {
        // The difference of the two addresses is the entry's index, which a failure message then
        // shows.
        SCOPED_TRACE(&content - damaged);
        sandbox.log.clear();
        ASSERT_EQ(Load(content), CC::Found::OnlyUnreadableFiles);
        EXPECT_EQ(sandbox.log.size(), 1u);
        // The first Setup has already moved the file aside, so the second finds an empty folder.
        EXPECT_EQ(CC::Setup(), CC::Found::Nothing);

        CC::CreateNewCareer("career001", 50);
        const platform::Path kept = sandbox.Folder() / "unreadable_career.bak";
        EXPECT_EQ(ReadFile(kept), content);
        // Removed so that the next round cannot pass on the copy kept by this one.
        platform::RemoveFile(kept);
    }
}

TEST_F(CareerFile, AnUnreadableCopyDoesNotHideTheGoodFileAfterIt) {
    // This name sorts before that of the good file, so the unreadable one is met first.
    platform::ReplaceFile(sandbox.Folder() / "ZEZE_a.arx", "junk");
    EXPECT_EQ(Load(ReadFile(test::Fixture("ZEZE_career001.arx"))), CC::Found::InFile);
}

TEST_F(CareerFile, ResetGoesByFileNameAndForgetsTheCareerInMemory) {
    // The folder's own name contains the letters that reset looks for, so a match against the
    // whole path would delete the profile too. The mixed-case file shows that case is ignored.
    platform::OpenDataFolder(sandbox.Folder() / "zeze");
    platform::ReplaceFile(platform::DataFolder() / "KXVBsavefile.kxvb", "profile");
    platform::ReplaceFile(platform::DataFolder() / "old-ZeZe.txt", "career");
    CC::CreateNewCareer("career001", 50);
    // Asking for the team makes the campaign build it for club 50; a team left over after the
    // reset would show up as the wrong ID at the end.
    CC::Campaign().GetTeam();

    CC::ResetCareer();
    // With the career forgotten, saving must not bring its file back.
    CC::Save();
    EXPECT_THAT(Names(), ElementsAre("KXVBsavefile.kxvb"));
    EXPECT_EQ(CC::Setup(), CC::Found::Nothing);
    CC::CreateNewCareer("career001", 53);
    EXPECT_EQ(CC::Campaign().GetTeam().info->ID, 53);
}

TEST_F(CareerFile, ANameCannotLeadOutOfTheDataFolder) {
    // Each slash in the name becomes an underscore, so the dots stay part of a plain file name
    // inside the folder.
    Load(Enciphered("career001", "/../../escaped"));
    CC::Save();
    EXPECT_THAT(Names(), ElementsAre("ZEZE__.._.._escaped.arx", "ZEZE_career001.arx"));
}

TEST_F(CareerFile, ThePassPhraseIsASetting) {
    platform::Deployment().Overlay(R"({"career": {"passPhrase": "ours"}})", "test");
    CC::CreateNewCareer("career001", 50);
    EXPECT_THAT(StringCipher::Decrypt(ReadFile(File()), "ours"), HasSubstr("career001"));
}

TEST_F(CareerFile, ACareerThatCannotBeStoredIsNotStarted) {
    // A directory that is not empty takes the place of the career's file, so the file cannot be
    // written.
    std::filesystem::create_directories(File() / "in the way");
    EXPECT_FALSE(CC::CreateNewCareer("career001", 50));
    EXPECT_FALSE(CC::CareerExists());
    EXPECT_TRUE(sandbox.Logged("ZEZE_career001.arx"));
}

}  // namespace
}  // namespace QN
