#pragma once

#include "art/ui/node.h"
#include "engine/scene/scene.h"

class Kestbar;

/// The screens of the online services, and the pieces of them that other screens carry.
namespace scenes {

void BuildNews(engine::Scene& scene);
void BuildLeaderboards(engine::Scene& scene);

/// Loads the profile, speaking through `bar`; then signs in and starts the downloads and the adverts.
void AddStartUpServices(engine::Scene& scene, Kestbar& bar);
/// Fetches the level table when the profile has none, as after it was deleted.
void RestoreLevelTable(engine::Scene& scene);

/// Two short lines on the build, and a popup when there is a newer one.
art::Node<engine::Text> AddVersionNotice(engine::Object& parent);
/// Buttons named "feedback" and "store".
void AddFeedbackAndStoreButtons(engine::Object& row);
/// Speaks through `bar` when the screen opens after a title.
void AddRatingPrompt(Kestbar& bar);

}  // namespace scenes
