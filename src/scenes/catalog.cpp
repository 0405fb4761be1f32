#include "scenes/catalog.h"

#include "scenes/frontend/frontend_scenes.h"

namespace scenes {

engine::SceneCatalog Catalog() {
    engine::SceneCatalog catalog;
    catalog.Add("Start", BuildStart);
    catalog.Add("Menu", BuildMenu);
    catalog.Add("Loading", BuildLoading);
    return catalog;
}

}  // namespace scenes
