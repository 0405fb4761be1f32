/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into InputFeed calls. The
 * constructor starts the video system, sets the context attributes, then creates the window and
 * its context, and throws if one of those last two fails. Pump empties the event queue, feeding
 * input, keeping the list of open gamepads and collecting the close and focus events. Present
 * shows the frame that was drawn.
 */
#include "engine/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input_feed.h"

namespace engine {
namespace {

// SDL keeps only the latest error text, so call this straight after the call that failed.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes run in alphabetical order, and so must Key's first 26 values: SDLK_c less
    // SDLK_a is 2, the third Key.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        // The system back button of a phone arrives as this code and acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_F9: return Key::F9;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOfPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        default: return std::nullopt;
    }
}

// Keys and buttons without a mapping arrive as nullopt and are dropped.
void FeedKey(std::optional<Key> key, bool pressed) {
    if (key) InputFeed::SetKey(*key, pressed);
}

void FeedStick(const SDL_ControllerAxisEvent& motion) {
    // SDL's axis values run from -32768 to 32767, so 16384 becomes about 0.5 and a full negative
    // tilt falls a hair below -1.
    const float tilt = motion.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    if (motion.axis == SDL_CONTROLLER_AXIS_LEFTX) InputFeed::SetStick(Stick::LeftX, tilt);
    // SDL's vertical axis grows downwards; the sign is turned so that pushing up is positive.
    if (motion.axis == SDL_CONTROLLER_AXIS_LEFTY) InputFeed::SetStick(Stick::LeftY, -tilt);
    if (motion.axis == SDL_CONTROLLER_AXIS_RIGHTX) InputFeed::SetStick(Stick::RightX, tilt);
}

/// The first finger arrives as the mouse, so one path serves both.
void FeedInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputFeed::MovePointer({event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return InputFeed::SetPointer({event.button.x, event.button.y}, event.button.state == SDL_PRESSED);
        // The precise value keeps the fractions of a notch that smooth-scrolling devices send.
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on as further
        // presses.
        case SDL_KEYUP: return FeedKey(KeyOf(event.key.keysym.sym), event.key.state == SDL_PRESSED);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return FeedKey(KeyOfPadButton(event.cbutton.button), event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION: return FeedStick(event.caxis);
    }
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Hints have to be in place before the subsystem starts. The override priority beats a
        // driver named in the environment, and as the hint is then set, the display check below is
        // skipped.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Pictures are taken from scripts, which must stay easy to interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The click that brings the window to the front also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Left to choose, SDL would settle for a driver that shows nothing, or try several noisily.
        const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            if (!hasDisplay)
                throw std::runtime_error("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
            // SDL tries the drivers in the order listed, so X11 comes first and Wayland is the
            // fallback.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
        // Gamepads are optional: a failure here is only remembered, so that the destructor quits
        // just what was started.
        hasPads_ = !offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO | (hasPads_ ? SDL_INIT_GAMECONTROLLER : 0)); }

private:
    bool hasPads_;
};

}  // namespace

// Members are destroyed from the last to the first: the gamepads close, then the context goes,
// then its window, and the video system quits at the end. Keep them in this order.
struct Window::Handles {
    explicit Handles(bool offscreen) : video(offscreen) {}

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    std::vector<std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>> pads;
};

Window::Window(const Options& options) : handles_(std::make_unique<Handles>(options.offscreen)) {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    handles_->window.reset(SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.size.x, options.size.y, flags));
    if (!handles_->window) Fail("Cannot open a window");
    handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    if (!handles_->context) Fail("OpenGL ES 3.0 is not available");
    // An interval of 1 makes Present wait for the display's refresh; offscreen drawing asks for no
    // wait.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // Gives Input a size to work with before the first Pump.
    InputFeed::SetScreenSize(Size());
}

Window::~Window() = default;

Window::Events Window::Pump() {
    Events events;
    auto& pads = handles_->pads;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        FeedInput(event);
        if (event.type == SDL_QUIT) events.closed = true;
        if (event.type == SDL_WINDOWEVENT) {
            // Several focus events can arrive in one call, so both flags may end up set; their
            // order is not kept.
            events.focusLost |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            events.focusGained |= event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        }
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            // SDL sends a gamepad's input only once it is opened, and announces those already
            // plugged in at the start with this event too.
            pads.emplace_back(SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose);
        }
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            // `which` is a device index when a gamepad is added but an instance id when one is
            // removed, so the pads are asked whether they are still attached instead of being
            // matched by number.
            std::erase_if(pads, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
        }
    }
    // Read again on each call, so a resize needs no event of its own.
    InputFeed::SetScreenSize(Size());
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(handles_->window.get());
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(handles_->window.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine
