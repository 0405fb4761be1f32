// Every scene must be built within 100 ms, and the screens must do their frame's work within 1 ms at the 99th
// percentile.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "frame_work.h"
#include "heavy_profile.h"
#include "scenes/catalog.h"

namespace {

using engine::Scenes;

constexpr engine::PixelSize kWindow{1280, 720};

/// Where the ball is played; the rest are screens.
const std::set<std::string> kPlayScenes{"Match", "Practice", "Tutorial"};

const engine::SceneCatalog& Catalog() {
    static const engine::SceneCatalog catalog = scenes::Catalog();
    return catalog;
}

/// The name under which a scene is catalogued, which for a family of scenes is the family's.
std::string CatalogName(const std::string& scene) {
    const auto* entry = Catalog().Find(scene);
    return entry ? entry->name : scene;
}

/// A long-time player who opens every scene, most of them straight from the menu and the rest on the way a
/// player takes to them. A scene's cost is that of the frame that builds it and of its first frame.
class SceneTour {
public:
    SceneTour() {
        MoveInHeavyProfile(player_);
        work_.onFrame = [this](double seconds) { Count(seconds); };
    }

    void Play() {
        player_.Tap("back");  // the start-up's thanks for updating
        player_.WaitForScene("Menu");
        for (const char* scene : {"Roster", "Tournaments", "Scenarios", "Profile", "SaveFiles", "News",
                                  "Leaderboards", "Settings", "Campaign", "Practice", "Tutorial"}) {
            Visit(scene);
            Visit("Menu");
        }
        player_.Tap({"scenarios", "Ashes"});
        player_.WaitForButton("match_0");
        Visit("Menu");

        // The rest come on the way through tournaments: the match of one under way, and a short one to its
        // end.
        player_.Tap({"tournaments", "Cricket World Championship 2015"});
        PlayMatch();
        Visit("Menu");
        player_.Tap({"tournaments", "Multiplayer_Chase_5"});
        if (player_.CanTap("team_11")) player_.Tap("team_11");
        PressOnTo({"TOverview_"});
        for (int match = 0; match < 8 && player_.Scene().starts_with("TOverview_"); ++match) PlayMatch();
    }

    void Report(benchmark::State& state) const {
        double slowest = 0;
        std::string unopened;
        for (const auto& entry : Catalog().Entries()) {
            const auto built = builtSeconds_.find(entry.name);
            if (built == builtSeconds_.end()) {
                unopened += " " + entry.name;
                continue;
            }
            state.counters["scene:" + entry.name] = built->second * 1e3;
            slowest = std::max(slowest, built->second);
        }
        state.counters["slowest_scene_ms"] = slowest * 1e3;
        state.counters["screen_p99_ms"] = Percentile(screenFrames_, 0.99) * 1e3;
        state.counters["screen_most_ms"] = Percentile(screenFrames_, 1) * 1e3;
        state.counters["screen_frames"] = static_cast<double>(screenFrames_.size());
        if (!unopened.empty()) state.SetLabel("not opened:" + unopened);
        if (!player_.Exceptions().empty()) state.SkipWithError(player_.Exceptions().front().c_str());
    }

private:
    void Count(double seconds) {
        if (const int changes = player_.SceneChanges(); changes != sceneChanges_) {
            sceneChanges_ = changes;
            opening_ = CatalogName(Scenes::CurrentName());
            openingSeconds_ = seconds;
        } else if (!opening_.empty()) {
            double& worst = builtSeconds_[std::exchange(opening_, {})];
            worst = std::max(worst, openingSeconds_ + seconds);
        } else if (!kPlayScenes.contains(Scenes::CurrentName())) {
            screenFrames_.push_back(seconds);
        }
    }

    /// Opens the scene and scrolls, which lays out every row again.
    void Visit(const char* scene) {
        Scenes::Load(scene);
        player_.Wait(0.5f);
        engine::InputFeed::MovePointer(engine::Vec2(kWindow) / 2.f);
        for (const float notches : {-5.f, -5.f, 5.f, 5.f}) {
            engine::InputFeed::TurnWheel(notches);
            player_.Wait(0.25f);
        }
    }

    /// From wherever the tournament is to the next overview, or to its ending.
    void PlayMatch() {
        PressOnTo({"Match"});
        player_.Bat(test::BattingStyle::Expert, 400);
        PressOnTo({"TOverview_", "Champions", "Defeat"});
        player_.Wait(1);
    }

    /// Takes the way forward until one of `scenes` opens. A name that ends in "_" stands for its whole
    /// family.
    void PressOnTo(const std::vector<std::string>& scenes) {
        const auto arrived = [&] {
            return std::ranges::any_of(scenes, [&](const std::string& scene) {
                return scene.ends_with('_') ? player_.Scene().starts_with(scene) : player_.Scene() == scene;
            });
        };
        for (int step = 0; !arrived(); ++step) {
            if (step > 400)
                throw test::DriverError("stuck in " + player_.Scene() + " on the way to " + scenes[0]);
            if (!player_.TryTap("continue")) player_.Wait(0.1f);
        }
    }

    test::Driver player_;
    FrameWork work_{player_, kWindow};
    int sceneChanges_ = 0;
    std::string opening_;
    double openingSeconds_ = 0;
    std::map<std::string, double> builtSeconds_;
    std::vector<double> screenFrames_;
};

void OpenEveryScene(benchmark::State& state) {
    for (auto _ : state) {
        SceneTour tour;
        tour.Play();
        state.PauseTiming();
        tour.Report(state);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenEveryScene)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
