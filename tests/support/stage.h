#pragma once

#include "engine/engine.h"
#include "support/sandbox.h"

namespace test {

/// A sandbox with an engine and an empty scene, for trying components. Nothing is drawn.
class Stage : public Sandbox {
public:
    explicit Stage(engine::SceneCatalog scenes = {}, uint64_t seed = 1);

    /// A new top-level object. Components added to it are created when the next frame begins.
    engine::Object& Add(std::string name = "object", engine::Vec3 position = engine::Vec3{0});
    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);

    engine::Engine engine;

private:
    using Sandbox::Restart;
};

}  // namespace test
