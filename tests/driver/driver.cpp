/*
 * Runs the game inside the test's process, one frame at a time, with input fed in and the screen's
 * state read back. Time is virtual: whatever lasts, from a wait to a held touch, comes down to
 * calls of RunFrame, and the clock follows from the number of frames. The waiting methods share
 * WaitUntil, which runs frames until a condition holds or patience runs out. The log sink, the
 * clock source and the address handler are global and point at this object, so two drivers must
 * not live at once.
 */
#include "driver/driver.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "app/game.h"
#include "engine/base/strings.h"
#include "engine/base/wall_clock.h"
#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget_queries.h"
#include "engine/window.h"
#include "platform/address.h"

namespace test {
namespace {

using engine::InputFeed;
using engine::ReachableButton;

constexpr int kFramesPerSecond = 60;

/// The foremost of that name, or else of that label.
std::optional<ReachableButton> FindButton(const std::string& name) {
    // The list is searched from its end. An exact name anywhere in it beats a label, which is
    // compared without regard to case.
    const auto buttons = engine::ReachableButtons();
    auto found =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& b) { return b.name == name; });
    if (found == buttons.rend()) {
        found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& b) {
            return engine::ToLower(b.label) == engine::ToLower(name);
        });
    }
    return found == buttons.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

// The window is declared first, so it exists before the renderer and outlives it.
struct Driver::Screen {
    explicit Screen(engine::PixelSize size) : window({.size = size, .offscreen = true}) {}

    engine::Window window;
    engine::Renderer renderer;
};

// The scripted players draw from the complement of the seed, so their choices do not repeat the
// game's own random sequence.
Driver::Driver(app::Flags flags, int64_t wallClock) : flags_(std::move(flags)), clockStart_(wallClock) {
    if (flags_.dataFolder.empty()) flags_.dataFolder = ownFolder_.emplace().Path();
    folder_ = flags_.dataFolder;
    flags_.seed = flags_.seed.value_or(1);
    random = engine::RandomSource(~*flags_.seed);
    engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    // A constructor that throws never reaches its destructor, so the sink, which holds this
    // object, has to be removed here.
    try {
        Start();
    } catch (...) {
        engine::SetLogSink({});
        throw;
    }
}

// The game goes first, while the sink still works, so that what it logs on closing is kept.
Driver::~Driver() {
    game_.reset();
    screen_.reset();
    engine::SetLogSink({});
}

void Driver::Start() {
    engine::ResetRunState();
    // Whole seconds only: 59 frames add 0 and 150 add 2. The start is read at each call, so
    // SkipTime works at once.
    engine::WallClock::SetSource([this] { return clockStart_ + frames_ / kFramesPerSecond; });
    platform::SetAddressHandler([this](const std::string& address) { openedAddresses.push_back(address); });
    InputFeed::SetScreenSize(flags_.size);
    game_ = std::make_unique<app::Game>(flags_);
}

void Driver::Restart() {
    // Closes the old game before the new one opens the same folder. The frame count runs on, so
    // the clock never jumps back.
    game_.reset();
    // The next run gets a different but repeatable seed, such as 2 after 1.
    ++*flags_.seed;
    Start();
}

void Driver::RunFrame() {
    if (beforeFrame) beforeFrame();
    game_->RunFrame();
    // Counted before afterFrame, so that a hook reading Seconds() has this frame included.
    ++frames_;
    quitRequests += game_->Engine().TakeQuitRequest();
    if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
    // 0.4 s makes 24 frames. Less than half a frame, or a negative time, makes none.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

template <class Condition>
void Driver::WaitUntil(const std::string& what, float seconds, Condition condition) {
    // The condition is tested first, so something already true costs no frame and one that comes
    // true at the deadline still passes.
    for (const double deadline = Seconds() + seconds; !condition(); RunFrame()) {
        if (Seconds() < deadline) continue;
        throw DriverError(
            fmt::format("no {} after {} s; scene {} offers {}", what, seconds, Scene(), Buttons()));
    }
}

void Driver::WaitForScene(const std::string& name, float seconds) {
    WaitUntil("scene \"" + name + "\"", seconds, [&] { return Scene() == name; });
}

void Driver::WaitForButton(const std::string& name, float seconds) {
    WaitUntil("button \"" + name + "\"", seconds, [&] { return CanTap(name); });
}

void Driver::WaitForText(const std::string& part, float seconds) {
    WaitUntil("text \"" + part + "\"", seconds, [&] { return Shows(part); });
}

void Driver::Tap(const std::string& name) {
    // The condition itself does the tapping, so an attempt that fails is repeated until the time
    // is up.
    WaitUntil("button \"" + name + "\"", kPatienceSeconds, [&] { return TryTap(name); });
}

void Driver::Tap(std::initializer_list<const char*> names) {
    for (const char* name : names) Tap(name);
}

bool Driver::TryTap(const std::string& name) {
    constexpr float kStillPixels = 2;
    const auto seen = FindButton(name);
    if (!seen) return false;
    // The button has to be scrolled into reach first. This attempt then counts as failed, and the
    // caller's next one finds the button at its new place.
    if (seen->scrollView) {
        InputFeed::MovePointer(seen->point);
        InputFeed::TurnWheel(seen->wheelNotches);
        Wait(0.4f);
        return false;
    }

    // Like a person, it lets a sliding button come to rest first.
    RunFrame();
    const auto target = FindButton(name);
    // A different button under the same name, or one that moved over 2 pixels in the last frame,
    // is left for the next attempt.
    if (!target || target->button != seen->button ||
        glm::distance(target->point, seen->point) > kStillPixels) {
        return false;
    }

    // The listener writes to a local variable, so it is subscribed under an entity that lasts only
    // as long as this call. A click on any button counts.
    engine::Entity watcher;
    bool clicked = false;
    engine::Button::onAnyClick.Subscribe(watcher, [&](engine::Button&) { clicked = true; });
    Touch(target->point, 0);
    return clicked;
}

void Driver::Touch(engine::Vec2 point, float seconds) {
    InputFeed::SetPointer(point, true);
    RunFrame();
    // One frame of the hold has already run. For 0.5 s, 29 follow to make 30; for 0 none do, but
    // the press is still seen for one frame.
    Wait(seconds - 1.f / kFramesPerSecond);
    InputFeed::SetPointer(point, false);
    RunFrame();
}

void Driver::PressKey(engine::Key key) {
    // The press and the release get a frame each, or the game would not see both.
    for (const bool pressed : {true, false}) {
        InputFeed::SetKey(key, pressed);
        RunFrame();
    }
}

void Driver::Type(const std::string& text) {
    InputFeed::Type(text);
    RunFrame();
}

void Driver::SetFocus(bool focused) {
    game_->Engine().SetApplicationPaused(!focused);
    RunFrame();
}

const std::string& Driver::Scene() const {
    return engine::Scenes::CurrentName();
}

int Driver::SceneChanges() const {
    return game_->Engine().SceneChanges();
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const ReachableButton& button : engine::ReachableButtons()) names.push_back(button.name);
    return names;
}

std::vector<std::string> Driver::Texts() const {
    return engine::VisibleTexts();
}

bool Driver::CanTap(const std::string& name) const {
    return FindButton(name).has_value();
}

bool Driver::Shows(const std::string& part) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) {
        return engine::Contains(engine::ToLower(text), engine::ToLower(part));
    });
}

void Driver::Shot(const std::string& file) {
    // Made at the first shot and then kept, so a run without pictures opens no window.
    if (!screen_) screen_ = std::make_unique<Screen>(flags_.size);
    screen_->renderer.Draw(flags_.size);
    screen_->renderer.SavePng(file);
}

double Driver::Seconds() const {
    return static_cast<double>(frames_) / kFramesPerSecond;
}

std::vector<std::string> Driver::Exceptions() const {
    std::vector<std::string> lines;
    std::ranges::copy_if(log, std::back_inserter(lines),
                         [](const auto& line) { return line.starts_with("Exception:"); });
    return lines;
}

}  // namespace test
