#pragma once

#include <string>

#include "engine/scene/object.h"
#include "frontend/navigation/on_click_go_scene.h"

namespace scenes {

enum class Route { Direct, ByLoading };

/// Makes a widget a button that performs the verb `sceneName`.
OnClickGoScene& Link(engine::Object& button, std::string sceneName, Route route = Route::Direct);

}  // namespace scenes
