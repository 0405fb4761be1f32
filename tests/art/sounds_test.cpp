/*
 * Plays the music tracks, stings and effects through one audio source on SDL's dummy driver, then
 * checks play with a driver name that does not exist. SDL picks the driver from an environment
 * variable, so each test sets it before constructing the device.
 */
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "support/stage.h"

using namespace engine;

namespace {

TEST(Sounds, EveryOneLoadsAndAMissingOneIsNamed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::Stage stage;
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::Current());

    std::vector<std::string> clips = art::MusicTracks();
    for (const std::string& sting : art::DjStings()) clips.push_back(sting);
    // This counts on the enumerators running from 0 without gaps and on Chime being the last; a
    // sound added after Chime would go unchecked.
    for (int sound = 0; sound <= static_cast<int>(art::Sound::Chime); ++sound)
        clips.push_back(art::ClipOf(static_cast<art::Sound>(sound)));
    auto& source = stage.Add().Add<AudioSource>();
    source.loops = true;
    for (const std::string& clip : clips) {
        source.clip = clip;
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << clip;
    }

    source.clip = "sounds/missing.wav";
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(stage.Logged("sounds/missing.wav"));
}

TEST(Sounds, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    test::Stage stage;
    const AudioDevice device;
    EXPECT_FALSE(AudioDevice::Current());
    art::AddSound(stage.Add(), art::Sound::Stumps).Play();
    art::PlayEffect(art::Sound::Click);
    EXPECT_TRUE(stage.log.empty());
}

}  // namespace
