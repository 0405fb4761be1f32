#include <benchmark/benchmark.h>

#include "art/ui/kit.h"
#include "engine/engine.h"
#include "engine/ui/layout/screen.h"

namespace {

/// What every drawn frame and every press pays for a list of that many rows. The roster has 667.
void LayOutList(benchmark::State& state) {
    engine::Engine engine;
    auto list = art::ScrollList(art::Layer(engine::Scenes::Root(), "screen"));
    for (int i = 0; i < state.range(0); ++i) {
        auto row = art::ListButton(list, "row");
        art::Label(row, "A. Cricketer").Fill();
        art::Rating(row, "84");
        art::Heading(row, "#18");
    }
    engine.RunFrame();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Screen({1280, 720}).Widgets().size());
}
BENCHMARK(LayOutList)->Arg(20)->Arg(667)->Unit(benchmark::kMicrosecond);

}  // namespace
