/*
 * Plays sounds through SDL_mixer on a fixed number of channels, each paired with a voice that
 * records owner, volume and hold. Sources name their sound by an owner pointer, which is looked up
 * among the voices. Sound files are read on first use and kept until the device goes.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace engine {

namespace {
constexpr int kSamplesPerSecond = 44100;
// At 44100 samples a second this is about 17 ms.
constexpr int kBufferSamples = 768;  ///< short enough for the crack to land with the stroke
constexpr int kNoChannel = -1;
}  // namespace

void AudioDevice::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioDevice::AudioDevice() {
    if (current_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Set last, so a device that failed to open, or came second, is never current and its
    // destructor does nothing.
    current_ = this;
}

AudioDevice::~AudioDevice() {
    if (current_ != this) return;
    current_ = nullptr;
    Mix_HaltChannel(-1);
    // The channels are halted first, so none is playing a chunk that is freed. Left to the
    // member's own destructor, the chunks would be freed only after the mixer had closed.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::Load(const std::string& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(AssetPath(clip).c_str()));
        // The null entry stays in the map, so a clip that cannot be read is tried and logged only
        // once.
        if (!entry->second) LogError("Cannot read the sound " + clip + ": " + Mix_GetError());
    }
    return entry->second.get();
}

int AudioDevice::ChannelOf(const void* owner) const {
    // A null owner matches nothing, so a one-off sound cannot be stopped, held or changed once
    // started.
    for (int channel = 0; owner && channel < kChannels; ++channel) {
        if (voices_[channel].owner == owner) return channel;
    }
    return kNoChannel;
}

void AudioDevice::Start(const void* owner, const std::string& clip, float volume, bool loops) {
    // Keeps an owner to one channel at most. The old sound ends even if the new one cannot start.
    Stop(owner);
    Mix_Chunk* chunk = Load(clip);
    const int channel = Mix_GroupAvailable(-1);
    // With every channel busy the new sound is dropped; none is cut off for it.
    if (!chunk || channel == kNoChannel) return;
    voices_[channel] = {owner, volume};
    // Once for the volume before the first sample is mixed, once for the pause that playing lifts.
    Apply(channel);
    Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
    Apply(channel);
}

void AudioDevice::Stop(const void* owner) {
    const int channel = ChannelOf(owner);
    if (channel == kNoChannel) return;
    Mix_HaltChannel(channel);
    voices_[channel] = {};
}

void AudioDevice::Hold(const void* owner) {
    const int channel = ChannelOf(owner);
    if (channel == kNoChannel) return;
    voices_[channel].held = true;
    Apply(channel);
}

void AudioDevice::SetVolume(const void* owner, float volume) {
    const int channel = ChannelOf(owner);
    if (channel == kNoChannel) return;
    voices_[channel].volume = volume;
    Apply(channel);
}

bool AudioDevice::HasFinished(const void* owner) const {
    const int channel = ChannelOf(owner);
    // SDL_mixer counts a paused channel as playing, so a held sound has not finished.
    return channel == kNoChannel || !Mix_Playing(channel);
}

void AudioDevice::ApplyListener() {
    for (int channel = 0; channel < kChannels; ++channel) Apply(channel);
}

void AudioDevice::Apply(int channel) {
    const Voice& voice = voices_[channel];
    // A voice at 0.5 under a listener at 0.5 gets 32 of the mixer's 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(voice.volume * AudioListener::Volume() * MIX_MAX_VOLUME)));
    // A paused listener silences only voices with an owner; one-off sounds play on.
    if (voice.held || (voice.owner && AudioListener::IsPaused()))
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

}  // namespace engine
