#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
void OnNewRun(std::function<void()> reset);
}

/// Storage for a static that lasts for one run of the game, built by `make` at the start of each:
///     static inline auto& saveData = engine::PerRunMade([] { return std::make_shared<SaveData>(); });
template <class Make>
auto& PerRunMade(Make make) {
    auto value = std::make_shared<decltype(make())>(make());
    detail::OnNewRun([value, make] { *value = make(); });
    return *value;
}

/// Storage for a static that lasts for one run of the game and starts each as `initial`:
///     static inline int& credits = engine::PerRun(0);
template <class T>
T& PerRun(T initial) {
    return PerRunMade([initial] { return initial; });
}

/// The same, starting value-initialised.
template <class T>
T& PerRun() {
    return PerRunMade([] { return T{}; });
}

/// Returns every per-run static to its first value, so that one process can start the game many times.
void ResetRunState();

}  // namespace engine
