/*
 * Turns a press into a scene change, an opened address, a quit or a chain of triggers. The press
 * comes from a direct call to Trigger, a named input button polled in OnUpdate, or a camera ray
 * through the pointer. Trigger reads the action from sceneName, so that has to be set beforehand.
 * Show swaps the material at once but sets only a target for the scale, which OnUpdate approaches
 * frame by frame.
 */
#include "frontend/navigation/on_click_go_scene.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "frontend/navigation/loading_screen.h"
#include "frontend/navigation/trigger_script.h"
#include "platform/address.h"
#include "platform/preferences.h"

using engine::Input;
using engine::Scenes;

void OnClickGoScene::Trigger() {
    // The special names are tested before setLoadingLevelToo, so an address or "!exit" does not go
    // to the loading screen.
    if (sceneName.starts_with("http")) {
        platform::OpenAddress(sceneName);
    } else if (sceneName == "!exit") {
        Scenes::Quit();
    } else if (sceneName == "!reset") {
        Scenes::Reload();
    } else if (setLoadingLevelToo) {
        LoadingScreen::Open(sceneName);
    } else if (sceneName.empty()) {
        TriggerScript::FireAll(Self());
    } else {
        additive ? Scenes::LoadAdditive(sceneName) : Scenes::Load(sceneName);
    }
}

void OnClickGoScene::TriggerWithParam(std::string value) {
    Trigger();
    parameter = std::move(value);
}

void OnClickGoScene::OnStart() {
    // The resting scale is taken once and Show multiplies that, so repeated hovering does not make
    // the button grow.
    if (materialChange) localScale_ = buttonMaterialRenderer->Self().LocalScale();
    currentScale_ = localScale_;
}

void OnClickGoScene::OnUpdate() {
    constexpr float kScaleRatePerSecond = 15;
    if (!buttonName.empty() && Input::Button(buttonName).down) Trigger();
    if (mainCamera) FollowPointer();
    if (materialChange) {
        engine::Object& face = buttonMaterialRenderer->Self();
        // At 60 frames a second the step is 15 / 60 = 0.25, so a quarter of the remaining gap
        // closes each frame.
        face.SetLocalScale(
            engine::Lerp(face.LocalScale(), currentScale_, kScaleRatePerSecond * engine::Time::Delta()));
    }
}

void OnClickGoScene::FollowPointer() {
    const engine::Pointer pointer = Input::Touch();
    const auto hit = engine::Raycast(mainCamera->ScreenPointToRay(pointer.position), mainCamera->farPlane);
    if (!hit) return;
    if (&hit->collider->Self() != &Self()) return Show(normalMaterial, 1);
    // With the default 1.025, hovering aims at about 1.051 times the resting scale, and the
    // release that fires the verb drops it to 1.025.
    if (!pointer.up) return Show(mouseOverMaterial, scaleWhenPressed * scaleWhenPressed);
    Trigger();
    Show(mouseDownMaterial, scaleWhenPressed);
}

void OnClickGoScene::Show(const engine::Material& material, float scale) {
    if (!materialChange) return;
    buttonMaterialRenderer->material = material;
    currentScale_ = localScale_ * scale;
}

bool GoTutorialInstead::HasPlayedTutorial() {
    return platform::Prefs().GetInt("playedTutorial") == 1;
}

void GoTutorialInstead::Trigger() {
    goSceneScript->sceneName = HasPlayedTutorial() ? otherwiseScene : tutorialScene;
    goSceneScript->Trigger();
}

void GoToScene::OnTriggerEnter(engine::Collider& other) {
    if (player == &other.Self()) Scenes::Load(sceneTitle);
}

void DoThis::GoToScene(std::string sceneName) {
    Scenes::Load(std::move(sceneName));
}
