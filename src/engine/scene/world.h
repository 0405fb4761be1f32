#pragma once

#include <deque>
#include <optional>

#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace engine {

/// The scene layer's machinery: owns the tree and schedules its components, routines and tweens.
/// Game code never sees it; it goes through `Object`, `Component` and `Scenes`.
class World {
public:
    struct SceneRequest {
        std::string name;
        bool additive;
    };

    explicit World(SceneCatalog scenes);
    ~World();
    static World& Current();

    // The phases of a frame.
    void StartComponents();
    void StepComponents() { CallEach(stepping_, &Component::OnPhysicsStep); }
    void UpdateComponents() { CallEach(updating_, &Component::OnUpdate); }
    void AdvanceRoutines();
    void AdvanceTweens();
    void LateUpdateComponents() { CallEach(lateUpdating_, &Component::OnLateUpdate); }
    void FreeDestroyed();
    void OpenRequestedScene();

    /// Runs game code on the engine's behalf: logs what it throws, then creates the components it added.
    template <class Callback>
    void Call(Callback&& callback) {
        Shielded(callback);
        if (!unwired_.empty()) CreateAdded();
    }

    void AwaitWiring(Component& component) { unwired_.emplace_back(component); }
    /// Schedules the components, then creates those whose objects are active.
    void Create(const std::vector<Ref<Component>>& components);
    void AwaitStart(Component& component) { unstarted_.emplace_back(component); }
    void Bury(std::unique_ptr<Object> object) { destroyed_.push_back(std::move(object)); }

    void AddRoutine(Component& owner, Routine routine);
    void AddTween(Entity& owner, float seconds, std::function<void(float)> apply, TweenOptions options);
    void CancelTweens(const Entity& owner);

    const SceneCatalog catalog;
    const std::unique_ptr<Object> top;
    Object* sceneRoot;
    std::string sceneName;
    std::optional<SceneRequest> request;
    bool quitRequested = false;
    int sceneChanges = 0;

private:
    struct RunningRoutine {
        Ref<Component> owner;
        unsigned epoch;
        long lastFrame;
        Routine routine;
        bool finished = false;

        bool IsOver() const { return finished || !owner || owner->routineEpoch_ != epoch; }
    };

    struct RunningTween {
        Ref<Entity> owner;  ///< emptied when it ends
        float seconds;
        std::function<void(float)> apply;
        TweenOptions options;
        float elapsed = 0;
    };

    void CallEach(const std::vector<Component*>& components, void (Component::*hook)());
    void CreateAdded();
    void Advance(RunningTween& tween);
    void DropFinishedRoutines();
    bool Build(const SceneCatalog::Entry& entry, const std::string& name, Object& root);
    void ReplaceScene(const SceneCatalog::Entry& entry, std::string name);

    std::vector<Ref<Component>> unwired_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Component*> stepping_, updating_, lateUpdating_;
    // Deques, so that an entry stays put while its callback adds another.
    std::deque<RunningRoutine> routines_;
    std::deque<RunningTween> tweens_;
    std::vector<std::unique_ptr<Object>> destroyed_;
};

}  // namespace engine
