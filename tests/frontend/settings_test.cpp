/*
 * Checks stored settings, background music and the pause buttons. Much of what is tested outlives
 * a single object: preferences, the running Boombox, the time scale and the paused state of all
 * sound are shared, so the tests look at what remains after a scene change or a second object.
 * Volumes move gradually, hence the long runs before they are compared.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/scene/clock.h"
#include "frontend/music/boombox.h"
#include "frontend/music/dj_song_mix.h"
#include "frontend/pause/puse.h"
#include "frontend/settings/settings_options.h"
#include "platform/preferences.h"
#include "support/stage.h"

using namespace engine;
using platform::Prefs;

namespace {

SceneCatalog EmptyScene() {
    SceneCatalog scenes;
    scenes.Add("Next", [](Scene&) {});
    return scenes;
}

// The first call stores its default of 7, so the second finds a setting, ignores its own default
// of 9 and logs nothing.
TEST(SettingsOptions, AMissingSettingIsLoggedOnceAndStored) {
    test::Sandbox sandbox;
    EXPECT_EQ(SettingsOptions::GetSettingValue("overs", 7), 7);
    EXPECT_EQ(SettingsOptions::GetSettingValue("overs", 9), 7);
    EXPECT_EQ(sandbox.log, std::vector<std::string>{"NO SETTING FOUND WITH NAME overs"});
}

// Toggling takes the next option and wraps at the end. A value outside the options counts as the
// first: from 5 in {0, 1} toggling gives 1 and setting gives 0.
TEST(SettingsOptions, KeepsToItsOptions) {
    const struct {
        std::vector<int> options;
        int value, toggled, set;
    } cases[] = {{{0, 1}, 5, 1, 0}, {{0, 1}, 1, 0, 1}, {{2, 5, 10}, 5, 10, 5}, {{3}, 8, 3, 3}};
    test::Sandbox sandbox;
    for (const auto& c : cases) {
        // Without a list of options the value is stored as it is, which is how one outside the
        // options gets in.
        SettingsOptions::SetSettingValue("key", c.value);
        SettingsOptions::ToggleSettingValue("key", c.options);
        EXPECT_EQ(Prefs().GetInt("key"), c.toggled);
        SettingsOptions::SetSettingValue("key", c.value, c.options);
        EXPECT_EQ(Prefs().GetInt("key"), c.set);
    }
}

// Hands back a Ref and not a plain reference because the object may be destroyed later; the Ref
// then tests false. The volume of 0.5 set here is the level the music returns to.
Ref<AudioSource> AddBoombox(test::Stage& stage) {
    Object& object = stage.Add();
    auto& boombox = object.Add<Boombox>();
    boombox.tracks = {"a", "b"};
    boombox.audioSource = object.Add<AudioSource>();
    boombox.audioSource->SetVolume(0.5f);
    return boombox.audioSource;
}

// The music starts near silence and fades in. The first Boombox survives the scene change, and a
// second one removes itself along with its source, so two never play together. A volume of -1 asks
// for the level the source began with.
TEST(Boombox, TheFirstPlaysOnAcrossScenesAndFadesToWhatIsAsked) {
    test::Stage stage(EmptyScene());
    const Ref<AudioSource> music = AddBoombox(stage);
    stage.RunFrames(3);
    EXPECT_LT(music->Volume(), 0.05f);
    Scenes::Load("Next");
    stage.RunFrames();
    const Ref<AudioSource> second = AddBoombox(stage);
    Boombox::Instance()->SetVolume(0.01f);
    stage.RunSeconds(8);
    EXPECT_FALSE(second);
    EXPECT_NEAR(music->Volume(), 0.01f, 0.001f);
    Boombox::Instance()->SetVolume(-1);
    stage.RunSeconds(8);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.001f);
}

// The source plays at volume 0, so it runs without being heard. The MuteDJ preference takes effect
// when the next song is asked for.
TEST(DJSongMix, RunsUnheardUnlessSwitchedOff) {
    test::Stage stage;
    auto& source = stage.Add().Add<AudioSource>();
    auto& dj = source.Self().Add<DJSongMix>();
    dj.clips = {"a"};
    stage.RunFrames();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0);
    Prefs().SetInt("MuteDJ", 1);
    dj.NewSong();
    EXPECT_FALSE(source.IsPlaying());
}

// Two Puse buttons point at each other: pausing shows the menu that holds the resume button, and
// resuming brings the pause button back. The menu starts hidden, so one of them is active at a
// time and a single key can serve both.
struct Pause : testing::Test {
    Pause() {
        pause.time = resume.time = time;
        pause.menuButton = {menu};
        resume.menuButton = {pause.Self()};
        resume.isResumeButton = true;
        menu.SetActive(false);
        stage.RunFrames();
    }

    // Down and up get a frame each, so the next call counts as a new press.
    void PressKey() {
        for (const bool down : {true, false}) {
            InputFeed::SetKey(Key::P, down);
            stage.RunFrames();
        }
    }

    test::Stage stage{EmptyScene()};
    TimeEvolutionManager& time = stage.Add().Add<TimeEvolutionManager>();
    Puse& pause = stage.Add().Add<Puse>();
    Object& menu = stage.Add();
    Puse& resume = menu.AddChild("resume").Add<Puse>();
};

// The second round shows that resuming leaves the buttons ready to pause again.
// TimeEvolution::deltaTime keeps the length of a full frame even while the time scale is 0.
TEST_F(Pause, OneKeyStopsAndRestartsTimeAndSound) {
    for (const bool paused : {true, false, true, false}) {
        PressKey();
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
        EXPECT_EQ(AudioListener::IsPaused(), paused);
        EXPECT_EQ(menu.IsActive(), paused);
        EXPECT_EQ(pause.Self().IsActive(), !paused);
        EXPECT_FLOAT_EQ(TimeEvolution::deltaTime, Engine::kFrameSeconds);
    }
}

// The time scale and the paused sound are global and would carry over into the next scene, so
// leaving has to undo them without the resume button.
TEST_F(Pause, LeavingAPausedMatchRestoresTimeAndSound) {
    pause.ButtonPressed();
    Scenes::Load("Next");
    stage.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

}  // namespace
