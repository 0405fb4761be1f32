#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace art {

enum class Sound { BatKnock, BatCrack, Stumps, RunUp, CrowdBed, CrowdCheer, Click, Chime };

/// A source on a new child of `parent`, with the sound's clip and level; the crowd bed loops. It is silent
/// until played, and whoever plays it asks the settings first.
engine::AudioSource& AddSound(engine::Object& parent, Sound sound);

/// Plays once, through pauses and scene changes, unless effects are switched off. For clicks and chimes.
void PlayEffect(Sound sound);

/// The sound's asset name.
std::string ClipOf(Sound sound);
std::vector<std::string> MusicTracks();
std::vector<std::string> DjStings();

}  // namespace art
