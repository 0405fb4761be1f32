#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// The tournaments and series in the profile, each with a button that deletes it after a confirmation.
void AddSavedCompetitions(engine::Object& section);

}  // namespace scenes
