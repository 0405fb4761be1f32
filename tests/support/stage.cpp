/*
 * Puts an engine on top of the sandbox and advances it frame by frame, without waiting in real
 * time.
 */
#include "support/stage.h"

#include <cmath>

#include "platform/client.h"

namespace test {

Stage::Stage(engine::SceneCatalog scenes, uint64_t seed)
    : Sandbox(seed), engine(std::move(scenes), platform::PollClients) {}

engine::Object& Stage::Add(std::string name, engine::Vec3 position) {
    return engine::Scenes::Root().AddChild(std::move(name), position);
}

void Stage::RunFrames(int count) {
    while (count-- > 0) engine.RunFrame();
}

void Stage::RunSeconds(float realSeconds) {
    // Rounds, so a quotient just under 3 still gives 3 frames.
    RunFrames(static_cast<int>(std::lround(realSeconds / engine::Engine::kFrameSeconds)));
}

}  // namespace test
