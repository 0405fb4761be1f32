#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace scenes {

void BuildSettings(engine::Scene& scene);

/// For the first scene: starts the music and applies the stored sound and graphics settings.
void AddMusicAndSettings(engine::Scene& scene);

/// The rows "all_sound", "music", "effects" and "dj". In a match, pass its crowd for "effects" to start and
/// stop.
void AddSoundSwitches(engine::Object& column, engine::AudioSource* crowdLoop = nullptr);

}  // namespace scenes
