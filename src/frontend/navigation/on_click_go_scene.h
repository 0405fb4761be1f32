#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

/// The verb behind a button. By `sceneName` it opens an address ("http..."), quits ("!exit"), reloads
/// ("!reset"), loads a scene, or (when empty) fires its object's `TriggerScript`s.
class OnClickGoScene : public engine::Component {
public:
    /// Handed to the next scene: the name of the league that was picked.
    static inline std::string& parameter = engine::PerRun<std::string>();

    std::string sceneName;
    /// Goes by way of the loading scene.
    bool setLoadingLevelToo = false;
    bool additive = false;
    /// A named input button that also fires the verb.
    std::string buttonName;

    /// Set it for a button that stands in the 3D scene and is found by its collider.
    engine::Ref<engine::Camera> mainCamera;
    bool materialChange = false;
    engine::Ref<engine::MeshRenderer> buttonMaterialRenderer;
    engine::Material normalMaterial, mouseOverMaterial, mouseDownMaterial;
    float scaleWhenPressed = 1.025f;

    void Trigger() override;
    void TriggerWithParam(std::string value);

    void OnStart() override;
    void OnUpdate() override;

private:
    void FollowPointer();
    void Show(const engine::Material& material, float scale);

    engine::Vec3 localScale_{1};
    engine::Vec3 currentScale_{1};
};

/// Sends a player who has not played the tutorial there first.
class GoTutorialInstead : public engine::Component {
public:
    std::string tutorialScene;
    std::string otherwiseScene;
    engine::Ref<OnClickGoScene> goSceneScript;

    static bool HasPlayedTutorial();

    void Trigger() override;
};

/// Loads a scene when `player` enters its trigger volume.
class GoToScene : public engine::Component {
public:
    std::string sceneTitle;
    engine::Ref<engine::Object> player;

    void OnTriggerEnter(engine::Collider& other) override;
};

class DoThis : public engine::Component {
public:
    void GoToScene(std::string sceneName);
};
