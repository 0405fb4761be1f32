/*
 * Works the switches of the settings screen by their button names and checks the effect in the
 * engine's and the profile's own state. OpenSettings is the way in, and has to be called again
 * after a restart, which leaves the screen. What still holds after the restart has come through
 * the saved profile, not from memory.
 */
#include <set>

#include "art/sounds.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "frontend/music/boombox.h"
#include "journeys/journey.h"
#include "profile/player_data.h"

using engine::AudioListener;
using engine::Quality;

namespace {

struct Settings : test::Journey {
    void OpenSettings() {
        // Notices are closed only on the Start scene, since "back" elsewhere could leave the
        // screen being waited for. The bound on player.Seconds() ends the loop even if the button
        // stays away.
        while (!player.CanTap("settings") && player.Seconds() < 120) {
            player.Wait(0.5f);
            for (const char* dismiss : {"continue", "back"}) {
                if (player.Scene() == "Start" && player.CanTap(dismiss)) player.Tap(dismiss);
            }
        }
        player.Tap("settings");
        player.WaitForScene("Settings");
        player.Wait(0.1f);
    }

    static bool MusicPlays() { return Boombox::Instance()->audioSource->IsPlaying(); }
};

TEST_F(Settings, TakeEffectAtOnceAndAfterARestart) {
    OpenSettings();
    EXPECT_TRUE(MusicPlays());
    // The second tap on "graphics" is needed to reach kHigh; the single tap further down goes on
    // from there to kLow.
    player.Tap({"music", "all_sound", "graphics", "graphics", "camera"});
    // The first turn checks the taps themselves, the second what a restart has kept.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(MusicPlays());
        EXPECT_EQ(AudioListener::Volume(), 0);
        EXPECT_EQ(Quality::Level(), Quality::kHigh);
        EXPECT_TRUE(player.Shows("BEHIND BATTER"));
        player.Restart();
        OpenSettings();
    }

    const auto musicRow = [] { return engine::Scenes::Root().Find("music")->Get<engine::Widget>()->opacity; };
    EXPECT_LT(musicRow(), 1) << "all sound is off, so the music's switch stands back";
    player.Tap({"music", "all_sound", "graphics"});
    player.Wait(0.1f);
    EXPECT_EQ(musicRow(), 1);
    EXPECT_TRUE(MusicPlays());
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(Quality::Level(), Quality::kLow);
}

TEST_F(Settings, TheSoundsOfPlayObeyTheirSwitches) {
    std::set<std::string> heard;
    const auto practise = [&] {
        heard.clear();
        // Subscribed before the taps, so the sounds on the way to the practice count too.
        AudioListener::onPlayed.Subscribe(engine::Scenes::Top(),
                                          [&](const std::string& clip) { heard.insert(clip); });
        player.Tap({"back", "practice"});
        player.WaitForScene("Practice");
        player.Bat(test::BattingStyle::Expert, 12);
    };

    OpenSettings();
    practise();
    for (const auto sound : {art::Sound::Click, art::Sound::CrowdBed, art::Sound::RunUp, art::Sound::BatCrack,
                             art::Sound::CrowdCheer})
        EXPECT_THAT(heard, testing::Contains(art::ClipOf(sound)));
    EXPECT_THAT(heard, testing::Contains(testing::AnyOfArray(art::DjStings())));

    player.Restart();
    OpenSettings();
    player.Tap({"effects", "dj"});
    practise();
    // Even the clicks of the taps must be silent now; clearing the set keeps the first round's
    // clips out.
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Settings, ASavedTournamentIsDeletedOnlyAfterAConfirmation) {
    std::filesystem::copy(test::Fixture("profile-v13.kxvb"), player.Folder() / "KXVBsavefile.kxvb");
    OpenSettings();
    ASSERT_EQ(PlayerData::currentTournaments.size(), 1u);
    const std::string deleteButton = "delete_" + PlayerData::currentTournaments[0]->tournament->name;

    player.Tap({deleteButton.c_str(), "back"});
    EXPECT_EQ(PlayerData::currentTournaments.size(), 1u);
    player.Tap({deleteButton.c_str(), "continue"});
    player.Wait(0.2f);
    EXPECT_FALSE(player.CanTap(deleteButton));

    // The restart shows that the deletion has reached the profile on disk.
    player.Restart();
    OpenSettings();
    EXPECT_TRUE(PlayerData::currentTournaments.empty());
}

}  // namespace
