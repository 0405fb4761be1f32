#include "scenes/catalog.h"

namespace scenes {

engine::SceneCatalog Catalog() {
    engine::SceneCatalog catalog;
    return catalog;
}

}  // namespace scenes
