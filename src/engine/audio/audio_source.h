#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace engine {

/// What the player hears of all sources together.
class AudioListener {
public:
    /// Raised with the clip's name whenever a sound starts, with or without a device.
    static inline auto& onPlayed = PerRun<Event<const std::string&>>();

    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    /// Holds every source where it is; they still count as playing.
    static void SetPaused(bool paused);

    /// A short sound that outlasts the scene and is heard through a pause, such as a button's click.
    static void PlayOnce(const std::string& clip, float volume = 1);
};

/// Plays one clip at a time. It falls silent when it is disabled or destroyed. Without a device nothing is
/// read or heard, and a clip counts as playing until it is stopped.
class AudioSource : public Component {
public:
    std::string clip;  ///< the name of a WAV asset
    bool loops = false;

    /// From the clip's start. Nothing happens without a clip.
    void Play();
    void Stop();
    /// Holds it where it is; it no longer counts as playing.
    void Pause();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool playing_ = false;
    float volume_ = 1;
};

}  // namespace engine
