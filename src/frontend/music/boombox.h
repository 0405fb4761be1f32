#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

/// The music player. The first one created lasts for the whole run; later ones remove themselves.
class Boombox : public engine::Component {
public:
    /// For `SetVolume`: the volume the source was given in the scene.
    static constexpr float kFullVolume = -1;

    std::vector<std::string> tracks;
    engine::Ref<engine::AudioSource> audioSource;

    /// Null before the first is created.
    static Boombox* Instance() { return instance_.Get(); }

    /// The music fades towards it.
    void SetVolume(float newVol);
    void CheckMusicAllowed();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void PlayShuffle();

    static inline auto& instance_ = engine::PerRun<engine::Ref<Boombox>>();

    float volumeMax_ = 1;
    float currentVolume_ = 0;
    float setVolume_ = 1;
    bool musicEnabled_ = true;
};

/// Tells the music player that its setting has changed.
class UpdateBoomboxMusic : public engine::Component {
public:
    void Trigger() override;
};
