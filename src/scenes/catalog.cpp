#include "scenes/catalog.h"

#include "scenes/frontend/frontend_scenes.h"
#include "scenes/match/match_scene.h"

namespace scenes {

engine::SceneCatalog Catalog() {
    engine::SceneCatalog catalog;
    catalog.Add("Start", BuildStart);
    catalog.Add("Menu", BuildMenu);
    catalog.Add("Loading", BuildLoading);
    catalog.Add("Match", BuildMatch);
    catalog.Add("Practice", BuildPractice);
    return catalog;
}

}  // namespace scenes
