/*
 * Checks how the game's files, preferences, deployment settings and assets behave when something
 * goes wrong on the device. Each file test works in its own Sandbox, and a restart of it makes the
 * preferences come from disk again. Faults must leave earlier data readable and say which file or
 * key is to blame.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/assets.h"
#include "platform/data_folder.h"
#include "platform/deployment.h"
#include "platform/preferences.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWriteThatFailsMidwayKeepsTheOldFileAndIsAnnounced) {
    test::Sandbox sandbox;
    const Path file = sandbox.Folder() / "save";
    ReplaceFile(file, "old");
    engine::Entity listener;
    int failures = 0;
    onWriteFailed.Subscribe(listener, [&] { ++failures; });
    {
        // Room for 10 of the 100 bytes makes the write fail partway. The inner scope lifts the
        // limit before the old file is read back.
        const test::FullDisk fullDisk(/*roomBytes=*/10);
        EXPECT_THROW(ReplaceFile(file, std::string(100, 'x')), IoError);
    }
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(failures, 1);
}

TEST(Files, ALeftoverTemporaryIsNotListedAndNothingIsSetAsideOverAnother) {
    test::Sandbox sandbox;
    // Written directly under the temporary name, as an interrupted replacement would leave it.
    std::ofstream(sandbox.Folder() / kTemporaryName) << "half";
    EXPECT_THAT(ListFiles(sandbox.Folder()), testing::IsEmpty());
    for (const char* bytes : {"first", "second"}) {
        ReplaceFile(sandbox.Folder() / "save", bytes);
        // On the second round kept.bad is taken, so the file goes to kept_2.bad and the first one
        // survives.
        SetAside(sandbox.Folder() / "save", sandbox.Folder() / "kept.bad");
    }
    EXPECT_THAT(ListFiles(sandbox.Folder()),
                ElementsAre(sandbox.Folder() / "kept.bad", sandbox.Folder() / "kept_2.bad"));
}

TEST(Preferences, SurviveARestart) {
    test::Sandbox sandbox;
    Prefs().SetInt("graphics", 2);
    // The last byte is not valid UTF-8, so only the text before it is required to come back.
    Prefs().SetString("news", "line\n\xff");
    sandbox.Restart();
    EXPECT_EQ(Prefs().GetInt("graphics"), 2);
    EXPECT_THAT(Prefs().GetString("news"), testing::StartsWith("line\n"));
    // The key exists but holds text, so the number asked for falls back to the given default.
    EXPECT_EQ(Prefs().GetInt("news", 7), 7);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    for (const char* damaged : {"{\"graphics\": 2", "[1]", "{\"graphics\": {}}"}) {
        test::Sandbox sandbox;
        // The damaged file has to be in place before the restart, which is when the preferences
        // are read anew.
        ReplaceFile(DeviceFolder() / "preferences.json", damaged);
        sandbox.Restart();
        EXPECT_FALSE(Prefs().HasKey("graphics"));
        EXPECT_EQ(ReadFile(DeviceFolder() / "preferences.damaged"), damaged);
        EXPECT_TRUE(sandbox.Logged("damaged"));
    }
}

TEST(DeploymentSettings, AnOverlayChangesKnownKeysAndNamesWhatIsWrong) {
    DeploymentSettings settings;
    settings.Overlay(R"({"supportMail": "a@b.example"})", "mine.json");
    EXPECT_EQ(settings.Text("supportMail"), "a@b.example");

    // In turn: broken JSON, a misspelt key and a number where text belongs.
    const std::pair<const char*, const char*> faults[] = {
        {"{", "mine.json: not a JSON object"},
        {R"({"suportMail": ""})", "unknown setting \"suportMail\""},
        {R"({"supportMail": 3})", "wrong kind"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { settings.Overlay(fault.first, "mine.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(Assets, AMissingOneIsNamed) {
    EXPECT_THAT([] { engine::ReadAsset("data/none.csv"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("data/none.csv")));
}

}  // namespace
}  // namespace platform
