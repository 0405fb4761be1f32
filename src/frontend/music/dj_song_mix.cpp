/*
 * Stops the source, gives it a random clip and starts it at volume 0, or leaves it stopped when
 * MuteDJ is active.
 */
#include "frontend/music/dj_song_mix.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "frontend/music/shuffle.h"
#include "frontend/settings/settings_options.h"

void DJSongMix::NewSong() {
    auto& source = Self().Require<engine::AudioSource>();
    source.Stop();
    if (!clips.empty()) source.clip = PickClip(clips);
    if (SettingsOptions::IsSettingActive("MuteDJ")) return;
    source.SetVolume(0);
    source.Play();
}
