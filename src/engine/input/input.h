#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// Keyboard keys and gamepad buttons.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter, Escape, Space, Backspace, Tab, Shift, Left, Right, Up, Down, F9,
    PadA, PadB, PadX, PadY, PadStart, PadShoulder, PadLeft, PadRight, PadUp, PadDown,
    Count
    // clang-format on
};

enum class Stick { LeftX, LeftY, RightX, Count };

/// From a name such as "Escape" or "w", in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// What a key, a named button or the finger did this frame.
struct Press {
    bool down = false;  ///< went down in this frame
    bool held = false;  ///< is down, the first frame included
    bool up = false;    ///< came up in this frame
};

/// The finger, or the mouse standing in for it.
struct Pointer : Press {
    Vec2 position{0};  ///< window pixels from the top left
};

/// This frame's input.
class Input {
public:
    static Press Get(Key key);
    /// "Shot", "Power", "reset", "Confirm" or "Pause".
    static Press Button(std::string_view name);
    /// "Horizontal", "Vertical", "RightStickHorizontal" or "Dpad_V": from -1 to 1, right and up positive.
    static float Axis(std::string_view name);

    /// The pointer as the game world sees it: a press that a widget took is not reported.
    static Pointer Touch();
    /// The pointer as the widgets see it.
    static Pointer RawPointer();
    /// Notches turned this frame, away from the user positive.
    static float Wheel();
    static const std::string& TypedText();
    /// The window's size in pixels; known even when nothing is drawn.
    static PixelSize ScreenSize();

    /// The game was started for its developers: their keys are live. Players never meet them by accident.
    static bool HasDeveloperKeys();

    /// Hides the current press from `Touch` up to and including its release.
    static void ClaimPointer();
    /// Hides the key's current press from everyone else up to and including its release.
    static void Claim(Key key);
};

}  // namespace engine
