/*
 * Passes play, stop and volume calls on to the current AudioDevice and keeps the state that must
 * survive without one. Volume and pause of the listener sit in per-run statics, set before
 * ApplyListener is called. A source keeps its own playing flag and volume, and both ways to start
 * a sound raise onPlayed even when no device took it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/base/math.h"

namespace engine {

namespace {
float& listenerVolume = PerRun(1.f);
bool& listenerPaused = PerRun(false);
}  // namespace

float AudioListener::Volume() {
    return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    listenerVolume = Clamp01(volume);
    if (auto* device = AudioDevice::Current()) device->ApplyListener();
}

bool AudioListener::IsPaused() {
    return listenerPaused;
}

void AudioListener::SetPaused(bool paused) {
    listenerPaused = paused;
    if (auto* device = AudioDevice::Current()) device->ApplyListener();
}

void AudioListener::PlayOnce(const std::string& clip, float volume) {
    // The null source ties the sound to no AudioSource, so no source's Stop names it.
    if (auto* device = AudioDevice::Current()) device->Start(nullptr, clip, volume, /*loops=*/false);
    onPlayed.Raise(clip);
}

void AudioSource::Play() {
    if (clip.empty()) return;
    playing_ = true;
    if (auto* device = AudioDevice::Current()) device->Start(this, clip, volume_, loops);
    AudioListener::onPlayed.Raise(clip);
}

void AudioSource::Stop() {
    playing_ = false;
    if (auto* device = AudioDevice::Current()) device->Stop(this);
}

void AudioSource::Pause() {
    playing_ = false;
    if (auto* device = AudioDevice::Current()) device->Hold(this);
}

bool AudioSource::IsPlaying() const {
    const auto* device = AudioDevice::Current();
    // A clip that ran out leaves playing_ true, so the device is asked as well.
    return playing_ && !(device && device->HasFinished(this));
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (auto* device = AudioDevice::Current()) device->SetVolume(this, volume_);
}

}  // namespace engine
