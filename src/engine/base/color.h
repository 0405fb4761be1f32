/*
 * A small colour value type whose arithmetic is constexpr, so that palettes can be built at
 * compile time. No operation clamps its result, which lets channels leave the 0 to 1 range.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Channels from 0 to 1, as they appear on screen; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // The weights add up to 1, so white gives 1 and black 0; alpha plays no part.
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Blends alpha like the other channels. `t` is not held to 0 to 1: from 0 to 1 at 1.5 gives 1.5.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
