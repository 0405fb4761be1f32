/*
 * A 64-bit counter generator, with every other draw derived from Bits, so the order of calls
 * decides the results. The shared source starts each run from seed 0.
 */
#include "engine/base/random.h"

#include <cmath>
#include <numbers>

#include "engine/base/per_run.h"

namespace engine {

// SplitMix64.
uint64_t RandomSource::Bits() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float RandomSource::Value() {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw reach 1.
    return static_cast<float>(Bits() >> (64 - kMantissaBits)) / ((1 << kMantissaBits) - 1);
}

float RandomSource::Range(float lowest, float highest) {
    return lowest + (highest - lowest) * Value();
}

int RandomSource::Range(int lowest, int end) {
    if (end <= lowest) return lowest;
    // Widened to 64 bits because the span of two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - lowest);
    return static_cast<int>(lowest + static_cast<int64_t>(Bits() % count));
}

float RandomSource::Normal() {
    // The lower bound keeps log away from zero.
    const float radius = std::sqrt(-2 * std::log(Range(1e-7f, 1.f)));
    return radius * std::cos(2 * std::numbers::pi_v<float> * Value());
}

RandomSource& Random() {
    static RandomSource& source = PerRun<RandomSource>(RandomSource{});
    return source;
}

}  // namespace engine
