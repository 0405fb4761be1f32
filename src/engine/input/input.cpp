/*
 * Turns queued device events into input state that holds still for a frame. InputFeed's event
 * methods only add closures to a queue; its BeginFrame clears the one-frame values and then
 * applies events until one asks to wait. Input reads the result, by key or through named buttons
 * and axes. A claimed control reads as untouched to everyone but RawPointer.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
constexpr float kStickDeadZone = 0.2f;

// One key or the finger: its press state plus whether someone has claimed it.
struct Control {
    Press press;
    bool claimed = false;

    void BeginFrame() {
        // A claim lasts while the control is held. The release is applied after this line, so it
        // stays hidden too, and the claim lapses a frame later.
        claimed = claimed && press.held;
        press.down = press.up = false;
    }

    /// False when it has already changed in this frame, so the change must wait for the next.
    bool Set(bool pressed) {
        // A repeated state, such as a key's auto-repeat, is accepted without a second `down`.
        if (pressed == press.held) return true;
        // Press and release queued together thus take two frames: the first shows `down`, the next
        // `up`. Otherwise a quick tap would never be seen.
        if (press.down || press.up) return false;
        press = {.down = pressed, .held = pressed, .up = !pressed};
        return true;
    }

    Press Unclaimed() const { return claimed ? Press{} : press; }
};

// Everything input knows in a run. A new run replaces it whole, which also drops queued events and
// restores the default screen size.
struct State {
    std::array<Control, kKeyCount> keys;
    Control finger;
    Vec2 position{0};
    std::array<float, static_cast<size_t>(Stick::Count)> sticks{};
    float wheel = 0;
    std::string typed;
    PixelSize screen{1280, 720};
    bool hasDeveloperKeys = false;
    /// Each applies one event, or returns false to hold itself and all later ones back for a frame.
    std::deque<std::function<bool()>> queue;
};

State& state = PerRun<State>();

Control& ControlOf(Key key) {
    return state.keys.at(static_cast<size_t>(key));
}

struct ButtonBinding {
    std::string_view name;
    std::vector<Key> keys;
};

const ButtonBinding kButtons[] = {
    {"Shot", {Key::Space, Key::PadA}},
    {"Power", {Key::Shift, Key::PadShoulder}},
    {"reset", {Key::R, Key::PadY}},
    {"Confirm", {Key::Enter, Key::PadA}},
    {"Pause", {Key::P, Key::Escape, Key::PadStart}},
};

struct AxisBinding {
    std::string_view name;
    std::vector<Key> negative, positive;
    std::optional<Stick> stick;
};

// A stick is consulted when the keys of its axis give no direction; "Dpad_V" has none.
const AxisBinding kAxes[] = {
    {"Horizontal", {Key::Left, Key::A}, {Key::Right, Key::D}, Stick::LeftX},
    {"Vertical", {Key::Down, Key::S}, {Key::Up, Key::W}, Stick::LeftY},
    {"RightStickHorizontal", {}, {}, Stick::RightX},
    {"Dpad_V", {Key::PadDown}, {Key::PadUp}, std::nullopt},
};

template <class Binding, size_t N>
const Binding& Named(const Binding (&bindings)[N], std::string_view name) {
    for (const Binding& binding : bindings) {
        if (binding.name == name) return binding;
    }
    // A misspelt name throws rather than reading as never pressed.
    throw std::invalid_argument("no input is named " + std::string(name));
}

Press AnyOf(const std::vector<Key>& keys) {
    Press any;
    for (const Key key : keys) {
        const Press press = Input::Get(key);
        // The flags combine separately, so pressing a second key while the first is held shows
        // `down` again.
        any = {any.down || press.down, any.held || press.held, any.up || press.up};
    }
    return any;
}

/// Queues a change that never has to wait.
void Queue(std::function<void()> change) {
    state.queue.push_back([change = std::move(change)] {
        change();
        return true;
    });
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // The position in this list is the Key's numeric value, so its order must match the enum. A
    // list shorter than Key::Count makes at() throw.
    static const std::vector<std::string> kNames = Split(
        "a b c d e f g h i j k l m n o p q r s t u v w x y z enter escape space backspace tab shift left "
        "right up "
        "down f9 pada padb padx pady padstart padshoulder padleft padright padup paddown",
        ' ');
    const std::string wanted = ToLower(name);
    if (wanted == "return") return Key::Enter;
    for (size_t i = 0; i < kKeyCount; ++i) {
        if (kNames.at(i) == wanted) return static_cast<Key>(i);
    }
    return std::nullopt;
}

Press Input::Get(Key key) {
    return ControlOf(key).Unclaimed();
}

Press Input::Button(std::string_view name) {
    return AnyOf(Named(kButtons, name).keys);
}

float Input::Axis(std::string_view name) {
    const AxisBinding& axis = Named(kAxes, name);
    // Opposite keys cancel: 1 - 1 gives 0, and the stick then decides.
    const int keys = AnyOf(axis.positive).held - AnyOf(axis.negative).held;
    if (keys != 0 || !axis.stick) return static_cast<float>(keys);
    const float tilt = state.sticks[static_cast<size_t>(*axis.stick)];
    // Tilt inside the dead zone reads as 0; beyond it the value is passed on unscaled, so 0.19
    // gives 0 and 0.2 gives 0.2.
    return std::abs(tilt) < kStickDeadZone ? 0 : tilt;
}

Pointer Input::Touch() {
    return {state.finger.Unclaimed(), state.position};
}

Pointer Input::RawPointer() {
    // Skips the claim, so whoever claimed the pointer can still follow it.
    return {state.finger.press, state.position};
}

float Input::Wheel() {
    return state.wheel;
}

const std::string& Input::TypedText() {
    return state.typed;
}

PixelSize Input::ScreenSize() {
    return state.screen;
}

bool Input::HasDeveloperKeys() {
    return state.hasDeveloperKeys;
}

void Input::ClaimPointer() {
    state.finger.claimed = true;
}

void Input::Claim(Key key) {
    ControlOf(key).claimed = true;
}

void InputFeed::MovePointer(Vec2 position) {
    state.queue.push_back([position] {
        // A press or release is seen where it happened.
        if (state.finger.press.down || state.finger.press.up) return false;
        state.position = position;
        return true;
    });
}

void InputFeed::SetPointer(Vec2 position, bool pressed) {
    state.queue.push_back([position, pressed] {
        // The position waits along with a press that has to wait, so the two change in the same
        // frame.
        if (!state.finger.Set(pressed)) return false;
        state.position = position;
        return true;
    });
}

void InputFeed::SetKey(Key key, bool pressed) {
    state.queue.push_back([key, pressed] { return ControlOf(key).Set(pressed); });
}

void InputFeed::SetStick(Stick stick, float value) {
    // A stick keeps its last value until another event, as BeginFrame does not reset it.
    Queue([stick, value] { state.sticks.at(static_cast<size_t>(stick)) = glm::clamp(value, -1.f, 1.f); });
}

void InputFeed::TurnWheel(float notches) {
    // Several turns within one frame add up.
    Queue([notches] { state.wheel += notches; });
}

void InputFeed::Type(std::string text) {
    Queue([text = std::move(text)] { state.typed += text; });
}

void InputFeed::SetScreenSize(PixelSize size) {
    // Takes effect at once, outside the queue. At least one pixel each way keeps divisions by the
    // size from meeting zero.
    state.screen = glm::max(size, PixelSize{1, 1});
}

void InputFeed::EnableDeveloperKeys() {
    state.hasDeveloperKeys = true;
}

// The one-frame values must be cleared before the queue runs, or this frame's new presses would be
// wiped. An event that returns false stays at the front and holds back all behind it, which
// preserves their order.
void InputFeed::BeginFrame() {
    for (Control& key : state.keys) key.BeginFrame();
    state.finger.BeginFrame();
    state.wheel = 0;
    state.typed.clear();
    while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

}  // namespace engine
