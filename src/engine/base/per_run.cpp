#include "engine/base/per_run.h"

#include <deque>

namespace engine {
namespace {

// A deque, because a reset may reach a function-local static for the first time and so add to the list.
std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::OnNewRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunState() {
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace engine
