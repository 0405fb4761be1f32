#include <benchmark/benchmark.h>

#include "art/figures/figures.h"
#include "engine/render/before_draw.h"
#include "support/stage.h"

namespace {

/// A frame of a field of fifteen, with or without the posing that drawing asks for.
void FieldOfFigures(benchmark::State& state) {
    test::Stage stage;
    for (int i = 0; i < 15; ++i) art::AddFielder(stage.Add(), {}).clips.Play("Running");
    for (auto _ : state) {
        stage.RunFrames();
        if (state.range(0)) engine::onBeforeDraw.Raise();
    }
}
BENCHMARK(FieldOfFigures)->ArgName("posed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
