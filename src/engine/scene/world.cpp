/*
 * Runs what the scene tree queues: wiring and starting components, calling their hooks, advancing
 * routines and tweens, freeing destroyed objects and opening requested scenes. Callbacks may add
 * or destroy things at nearly any point, so queues are taken in batches, lists are walked by
 * index, and entries that are over are removed after the walk. One world at a time is reachable
 * through `Current`.
 */
#include "engine/scene/world.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {
World* currentWorld = nullptr;
}

World::World(SceneCatalog scenes) : catalog(std::move(scenes)), top(new Object("top")) {
    if (currentWorld) throw std::logic_error("only one engine can run at a time");
    currentWorld = this;
    sceneRoot = &top->AddChild("scene");
}

World::~World() {
    top->DestroyChildren();
    tweens_.clear();
    FreeDestroyed();
    // Cleared last, because destroying objects calls `World::Current`.
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no engine is running");
    return *currentWorld;
}

void World::CreateAdded() {
    while (!unwired_.empty()) Create(std::exchange(unwired_, {}));
}

// The first pass wires and lists the whole batch before the second lets any component react. A
// component destroyed by an earlier reaction leaves an empty `Ref` and is skipped.
void World::Create(const std::vector<Ref<Component>>& components) {
    for (const auto& component : components) {
        if (!component) continue;
        component->wired_ = true;
        if (component->traits_->steps) stepping_.push_back(component.Get());
        if (component->traits_->updates) updating_.push_back(component.Get());
        if (component->traits_->lateUpdates) lateUpdating_.push_back(component.Get());
    }
    for (const auto& component : components) {
        if (component) component->Refresh();
    }
}

void World::StartComponents() {
    CreateAdded();
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // Set before the call so that a component queued twice starts once. The outer loop
            // also takes in components queued by an `OnStart`.
            component->started_ = true;
            Call([&] { component->OnStart(); });
        }
    }
}

void World::CallEach(const std::vector<Component*>& components, void (Component::*hook)()) {
    // `Create` may append to this list during a hook, which would break iterators. A new entry is
    // reached in the same pass but skipped until it has started.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.running_ && component.started_) Call([&] { (component.*hook)(); });
    }
}

void World::AddRoutine(Component& owner, Routine routine) {
    // Read before the first step, so a change of epoch during that step still shows against the
    // stored number.
    const unsigned epoch = owner.routineEpoch_;
    if (routine.Advance()) {
        routines_.push_back({owner, epoch, Time::FrameCount(), std::move(routine)});
    } else {
        Shielded([&] { routine.RethrowError(); });
    }
}

void World::AdvanceRoutines() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& running = routines_[i];
        // `AddRoutine` has already stepped a routine added this frame; a second step would cut its
        // wait short by a frame.
        if (running.IsOver() || running.lastFrame == Time::FrameCount()) continue;
        Call([&] {
            running.finished = !running.routine.Advance();
            running.routine.RethrowError();
        });
    }
    DropFinishedRoutines();
}

void World::DropFinishedRoutines() {
    std::erase_if(routines_, [](const RunningRoutine& running) { return running.IsOver(); });
}

void World::AddTween(Entity& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    tweens_.push_back({owner, seconds, std::move(apply), std::move(options)});
}

void World::CancelTweens(const Entity& owner) {
    for (RunningTween& tween : tweens_) {
        if (tween.owner == &owner) tween.owner = nullptr;
    }
}

void World::AdvanceTweens() {
    // The count is fixed up front, so tweens added by a callback wait for the next pass.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i].owner) Call([&] { Advance(tweens_[i]); });
    }
    std::erase_if(tweens_, [](const RunningTween& tween) { return !tween.owner; });
}

void World::Advance(RunningTween& tween) {
    tween.elapsed += tween.options.realTime ? Time::RealDelta() : Time::Delta();
    const float running = tween.elapsed - tween.options.delay;
    if (running < 0) return;
    // With a delay of 0.5 and 2 seconds, an elapsed 1.5 gives progress 0.5. A length of 0 skips
    // this branch and so the division.
    if (running < tween.seconds) {
        if (tween.apply) tween.apply(Eased(tween.options.ease, running / tween.seconds));
        return;
    }
    // The stored owner is emptied first, which marks the tween for removal. The local `Ref` shows
    // whether the last `apply` destroyed the owner, in which case `onComplete` is not called.
    const Ref<Entity> owner = std::exchange(tween.owner, nullptr);
    if (tween.apply) tween.apply(1);
    if (owner && tween.options.onComplete) tween.options.onComplete();
}

void World::FreeDestroyed() {
    if (destroyed_.empty()) return;
    DropFinishedRoutines();
    // The lists hold raw pointers and the test reads the component, so this must come before the
    // memory goes.
    for (auto* list : {&stepping_, &updating_, &lateUpdating_}) {
        std::erase_if(*list, [](const Component* component) { return component->retired_; });
    }
    destroyed_.clear();
}

void World::OpenRequestedScene() {
    if (!request) return;
    // Taken out before building, so a request made by the builder or an `OnStart` survives for the
    // next call.
    const SceneRequest wanted = *std::exchange(request, std::nullopt);
    const SceneCatalog::Entry* entry = catalog.Find(wanted.name);
    if (!entry) return LogError("No scene is named \"" + wanted.name + "\"");

    const std::string name = entry->isFamily ? wanted.name : entry->name;
    if (wanted.additive) {
        Build(*entry, name, sceneRoot->AddChild(name));
    } else {
        ReplaceScene(*entry, name);
    }
    CreateAdded();
    // Starting now means the scene's first picture already shows what its components fill in.
    StartComponents();
    FreeDestroyed();
}

bool World::Build(const SceneCatalog::Entry& entry, const std::string& name, Object& root) {
    try {
        Scene scene(name, root);
        entry.build(scene);
        return true;
    } catch (const std::exception& error) {
        LogException(error);
        root.Destroy();
        return false;
    }
}

// The old scene goes only once the new one stands, so a failed build leaves the player where they were.
void World::ReplaceScene(const SceneCatalog::Entry& entry, std::string name) {
    Object* oldRoot = std::exchange(sceneRoot, &top->AddChild("scene"));
    sceneRoot->SetSiblingIndex(0);
    // The swap leaves the old name in `name` for the failure branch, while the builder already
    // sees the new name and root.
    std::swap(sceneName, name);
    const float oldStep = Physics::Step();
    Physics::SetStep(Physics::kDefaultStep);

    if (Build(entry, sceneName, *sceneRoot)) {
        oldRoot->Destroy();
        ++sceneChanges;
    } else {
        sceneRoot = oldRoot;
        sceneName = name;
        Physics::SetStep(oldStep);
    }
}

}  // namespace engine
