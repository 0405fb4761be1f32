/*
 * Gives a button a scene-changing component and subscribes that component's Trigger to the click,
 * adding the button behaviour where needed.
 */
#include "scenes/links.h"

#include "art/ui/node.h"

namespace scenes {

OnClickGoScene& Link(engine::Object& button, std::string sceneName, Route route) {
    auto& verb = button.Add<OnClickGoScene>();
    verb.sceneName = std::move(sceneName);
    verb.setLoadingLevelToo = route == Route::ByLoading;
    art::Ensure<engine::Button>(button).onClick.Subscribe(verb, &OnClickGoScene::Trigger);
    return verb;
}

}  // namespace scenes
