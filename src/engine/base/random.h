#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator that gives the same numbers with every compiler and standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    uint64_t Bits();
    /// Uniform in [0, 1], both ends included.
    float Value();
    float Range(float lowest, float highest);
    /// Uniform from `lowest` up to but excluding `end`; `lowest` when that range is empty.
    int Range(int lowest, int end);
    /// Bell-shaped around 0 with a standard deviation of 1.
    float Normal();

private:
    uint64_t state_;
};

/// The source that decides the game. Art and sound keep their own, so that drawing never changes a result.
RandomSource& Random();

}  // namespace engine
