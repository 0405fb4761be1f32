/*
 * Maps each sound to a recording and a volume, and plays it in one of two ways. AddSound hangs a
 * source on an object for the caller to control, while PlayEffect plays once through the listener
 * and heeds the player's mute setting. Both take clip and volume from RecordingOf, so the two
 * agree.
 */
#include "art/sounds.h"

#include "platform/preferences.h"

namespace art {

namespace {

struct Recording {
    const char* name;
    float volume;
};

// With no default case, a compiler that warns about switches can point out a Sound left without a
// recording.
Recording RecordingOf(Sound sound) {
    switch (sound) {
        case Sound::BatKnock: return {"bat-knock", 0.8f};
        case Sound::BatCrack: return {"bat-crack", 1};
        case Sound::Stumps: return {"stumps", 0.9f};
        case Sound::RunUp: return {"run-up", 0.5f};
        case Sound::CrowdBed: return {"crowd-bed", 0.25f};
        case Sound::CrowdCheer: return {"crowd-cheer", 0.7f};
        case Sound::Click: return {"click", 0.45f};
        case Sound::Chime: return {"chime", 0.6f};
    }
    return {};
}

std::string Asset(const std::string& name) {
    return "sounds/" + name + ".wav";
}

}  // namespace

engine::AudioSource& AddSound(engine::Object& parent, Sound sound) {
    const Recording recording = RecordingOf(sound);
    auto& source = parent.AddChild(recording.name).Add<engine::AudioSource>();
    source.clip = ClipOf(sound);
    source.loops = sound == Sound::CrowdBed;
    source.SetVolume(recording.volume);
    return source;
}

void PlayEffect(Sound sound) {
    // Only a stored 1 mutes; the setting is read afresh for every effect.
    if (platform::Prefs().GetInt("MuteSFX") != 1)
        engine::AudioListener::PlayOnce(ClipOf(sound), RecordingOf(sound).volume);
}

std::string ClipOf(Sound sound) {
    return Asset(RecordingOf(sound).name);
}

std::vector<std::string> MusicTracks() {
    return {Asset("music-first-over"), Asset("music-floodlights")};
}

std::vector<std::string> DjStings() {
    return {Asset("dj-horns"), Asset("dj-drums"), Asset("dj-rave")};
}

}  // namespace art
