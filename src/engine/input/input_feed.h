#pragma once

#include <string>

#include "engine/input/input.h"

namespace engine {

/// Where input enters: the window feeds it from devices, tests from a script. What is fed shows in `Input`
/// from the next frame. A press and its release never share a frame, so a quick tap is still seen as held
/// once.
class InputFeed {
public:
    static void MovePointer(Vec2 position);
    static void SetPointer(Vec2 position, bool pressed);
    static void SetKey(Key key, bool pressed);
    static void SetStick(Stick stick, float value);
    static void TurnWheel(float notches);
    static void Type(std::string text);
    static void SetScreenSize(PixelSize size);
    static void EnableDeveloperKeys();

    static void BeginFrame();
};

}  // namespace engine
