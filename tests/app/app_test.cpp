/*
 * Checks the program's outer layer: how command-line words become flags, how unusable files are
 * reported, and how frames are paced against pictures.
 */
#include <gmock/gmock.h>

#include "app/frame_pacer.h"
#include "driver/driver.h"

namespace app {
namespace {

// Puts a program name first, because ParseFlags takes its words in the form main gets them.
std::optional<Flags> Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "runchase");
    return ParseFlags(static_cast<int>(words.size()), words.data());
}

TEST(Flags, AreReadOrRefusedByName) {
    const auto flags = Parse({"--size", "1024x768", "--seed", "7", "--data-dir", "saves", "--fullscreen"});
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->size, engine::PixelSize(1024, 768));
    EXPECT_EQ(std::tuple(flags->seed, flags->dataFolder, flags->fullscreen), std::tuple(7u, "saves", true));

    // Each fault starts with the option's name, which the error message must contain.
    const std::vector<const char*> faults[] = {
        {"--size", "800"}, {"--size", "0x0"}, {"--size", "800x600x2"}, {"--seed", "many"}, {"--fly"}};
    for (const auto& words : faults) {
        EXPECT_THAT([&] { Parse(words); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(words[0])));
    }
}

TEST(Game, NamesASettingsFileOrDataFolderItCannotUse) {
    const test::TemporaryFolder folder;
    const std::string file = folder.Path() / "file";
    platform::ReplaceFile(file, "not JSON");
    // The three cases are a file that is not JSON, a file that does not exist, and a file where a
    // folder is needed. The missing file's name extends the first, so one substring fits all
    // three.
    for (const Flags& flags :
         {Flags{.settingsFile = file}, Flags{.settingsFile = file + "2"}, Flags{.dataFolder = file}}) {
        EXPECT_THAT([&] { test::Driver driver(flags); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(file)));
    }
}

TEST(FramePacer, RunsSixtyFramesASecondAtAnyPictureRate) {
    for (const int picturesPerSecond : {15, 25, 59, 60, 75, 144}) {
        FramePacer pacer(1.0 / 60);
        int frames = 0;
        // Ten seconds of pictures: at 15 a second each picture is due about four frames, while at
        // 144 many are due none.
        for (int i = 0; i < 10 * picturesPerSecond; ++i) frames += pacer.FramesDue(1.0 / picturesPerSecond);
        EXPECT_NEAR(frames, 600, 2) << picturesPerSecond;
    }
    // Thirty seconds would be 1800 frames, so this picture must hit the limit.
    EXPECT_EQ(FramePacer(1.0 / 60).FramesDue(30), FramePacer::kMostFramesPerPicture);
}

}  // namespace
}  // namespace app
