#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine awaits. It is asked once a frame, from the next frame on, whether the wait is over.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds };

    Kind kind = Kind::Frames;
    float remaining = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().wait = *this;
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frames, 1};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<float>(count)};
}
/// In scaled time, so it stands still while the game is paused.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A sequence that spans frames; start one with `Component::Run`. It may await another routine.
/// Take its parameters by value, and write it as a member function: a lambda's captures die at its first
/// wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Counts one frame off the current wait and, if it is over, runs to the next. False once finished.
    bool Advance();
    /// What ended the routine, if it was an exception.
    void RethrowError() const;

    bool await_ready() { return !Advance(); }
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() const { RethrowError(); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
