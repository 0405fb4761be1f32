/*
 * Owns the World and PhysicsWorld and takes them through one fixed sequence per frame. Time and
 * input are opened first, so later steps work with this frame's values. Widgets are routed input
 * before service answers, physics and component updates follow, and a requested scene opens last.
 */
#include "engine/engine.h"

#include "engine/input/input_feed.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/widget_input.h"

namespace engine {

Engine::Engine(SceneCatalog scenes, std::function<void()> deliverAnswers)
    : deliverAnswers_(std::move(deliverAnswers)),
      physics_(std::make_unique<PhysicsWorld>()),
      world_(std::make_unique<World>(std::move(scenes))) {}

// Defined here because unique_ptr needs the complete PhysicsWorld and World to delete them.
Engine::~Engine() = default;

void Engine::RunFrame(float realSeconds) {
    World& world = *world_;
    Time::BeginFrame(realSeconds);
    InputFeed::BeginFrame();
    world.StartComponents();
    world.Call(RouteInputToWidgets);
    if (deliverAnswers_) world.Call(deliverAnswers_);
    physics_->Advance(world);
    // Repeated before each update pass, since the steps in between run game code that may add
    // components.
    world.StartComponents();
    world.UpdateComponents();
    world.AdvanceRoutines();
    world.AdvanceTweens();
    world.StartComponents();
    world.LateUpdateComponents();
    world.FreeDestroyed();
    world.OpenRequestedScene();
}

void Engine::SetApplicationPaused(bool paused) {
    for (Component* component : world_->top->GetAllInChildren<Component>()) {
        // Checked just before each call, because an earlier callback may have stopped this
        // component.
        if (component->IsRunning()) world_->Call([&] { component->OnApplicationPause(paused); });
    }
}

bool Engine::TakeQuitRequest() {
    // Reading clears the request, so it is reported once.
    return std::exchange(world_->quitRequested, false);
}

int Engine::SceneChanges() const {
    return world_->sceneChanges;
}

}  // namespace engine
