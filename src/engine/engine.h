#pragma once

#include <functional>
#include <memory>

#include "engine/scene/scene.h"

namespace engine {

class PhysicsWorld;
class World;

/// Runs the scene tree frame by frame. It draws nothing and reads no clock, so it runs as well without a
/// window. One exists at a time.
class Engine {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    /// `deliverAnswers` is called early in every frame, for services to call back.
    explicit Engine(SceneCatalog scenes = {}, std::function<void()> deliverAnswers = {});
    ~Engine();

    void RunFrame(float realSeconds = kFrameSeconds);
    /// Tells every running component that the window lost or regained the focus.
    void SetApplicationPaused(bool paused);
    /// Whether the game asked to quit since the last call.
    bool TakeQuitRequest();
    /// How many times a scene has replaced another, reloads included.
    int SceneChanges() const;

private:
    std::function<void()> deliverAnswers_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<World> world_;
};

}  // namespace engine
