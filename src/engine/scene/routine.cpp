/*
 * Steps a coroutine once per call, charging the frame to its current wait or to the inner routine
 * it awaits, and resumes it when that is over.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"

namespace engine {
namespace {

float PassedThisFrame(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::Seconds: return Time::Delta();
        case Wait::Kind::RealSeconds: return Time::RealDelta();
        case Wait::Kind::Frames: break;
    }
    return 1;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Advance() {
    promise_type& state = handle_.promise();
    if (state.inner) {
        // A new routine has 0 frames remaining, so its first call runs at once. `Frames(2)` goes
        // from 2 to 1, then to 0, and resumes.
        if (state.inner->Advance()) return true;
    } else if ((state.wait.remaining -= PassedThisFrame(state.wait.kind)) > 0) {
        return true;
    }
    state.inner = nullptr;
    handle_.resume();
    return !handle_.done();
}

void Routine::RethrowError() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace engine
