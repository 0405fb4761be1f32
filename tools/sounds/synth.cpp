/*
 * Turns notes into samples, mixes them on a stereo tape and writes it out as 16-bit WAV. Add
 * evaluates a note's signal and sums it into both channels, AddReverb feeds the mix through
 * echoes, and Save scales the result, so levels on the tape may exceed 1 until then.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

namespace synth {

namespace {

/// Every note and tape ends on a fade this long, or it would click.
constexpr double kFadeSamples = 400;

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSamplesPerSecond));
}

// Writes the low byte first, as WAV requires: 44100 in four bytes becomes 44 AC 00 00. A negative
// sample cast to unsigned keeps its two's complement low bytes.
void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

std::string WavHeader(uint32_t dataBytes) {
    constexpr int kPcm = 1, kChannels = 2, kFrameBytes = 4, kBits = 16;
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 more header bytes, then the samples.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, kPcm, 2);
    Put(bytes, kChannels, 2);
    Put(bytes, kSamplesPerSecond, 4);
    Put(bytes, kSamplesPerSecond * kFrameBytes, 4);
    Put(bytes, kFrameBytes, 2);
    Put(bytes, kBits, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    return bytes;
}

/// Adds one dulled, repeating echo of `dry` to `out`. A loop goes round twice to hear its own tail.
void AddEcho(const std::vector<float>& dry, std::vector<float>& out, size_t delay, double decaySeconds,
             double gain, int rounds) {
    // Chosen so that repeats fall to a thousandth after `decaySeconds`: a delay of 1301 samples
    // over 1.1 seconds gives about 0.83 a pass.
    const double feedback = std::pow(0.001, delay / (decaySeconds * kSamplesPerSecond));
    std::vector<double> line(delay);
    double dulled = 0;
    for (size_t n = 0; n < dry.size() * rounds; ++n) {
        // Holds what was written `delay` samples ago, so it must be read before it is overwritten
        // below.
        double& cell = line[n % delay];
        if (n >= dry.size() * (rounds - 1)) out[n % dry.size()] += static_cast<float>(cell * gain);
        // A running average that lags behind fast changes, so high tones fade sooner with each
        // repeat.
        dulled += (cell - dulled) * 0.45;
        cell = dry[n % dry.size()] + dulled * feedback;
    }
}

}  // namespace

double Between(double lowest, double highest) {
    static std::minstd_rand source;
    // The range is a double and multiplies first, which keeps the division from being an integer
    // one.
    return lowest + (highest - lowest) * source() / std::minstd_rand::max();
}

double Hertz(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

double Sine(double cycles) {
    return std::sin(kTurn * cycles);
}

double Saw(double cycles) {
    return 2 * (cycles - std::floor(cycles)) - 1;
}

double Strike(double t, double attack, double decay) {
    return std::min(t / attack, 1.0) * std::exp(-t / decay);
}

double Swell(double t, double seconds) {
    return Sine(t / seconds / 2);
}

// Sets the coefficients, already divided by 1 + `width`. `b0_` must come first, as the other two b
// values derive from it. `hertz` must lie below half the sample rate.
Filter::Filter(Pass pass, double hertz, double sharpness) {
    const double angle = kTurn * hertz / kSamplesPerSecond;
    const double cosine = std::cos(angle), width = std::sin(angle) / (2 * sharpness);
    const double scale = 1 / (1 + width);
    b0_ = scale * (pass == Band ? width : (pass == Low ? 1 - cosine : 1 + cosine) / 2);
    b1_ = pass == Band ? 0 : (pass == Low ? 2 : -2) * b0_;
    b2_ = pass == Band ? -b0_ : b0_;
    a1_ = scale * -2 * cosine;
    a2_ = scale * (1 - width);
}

double Filter::operator()(double in) {
    const double out = b0_ * in + z1_;
    // Needs the old `z2_`, so it must run before the next line.
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return out;
}

Tape::Tape(double seconds, Kind kind) : kind_(kind) {
    for (auto& channel : channels_) channel.resize(SamplesIn(seconds));
}

void Tape::Add(double at, const Note& note, double gain, double pan) {
    const size_t start = SamplesIn(at), count = SamplesIn(note.seconds), length = channels_[0].size();
    // Square roots keep the summed power constant: a pan of 0.45 gives 0.74 left and 1.20 right.
    const double left = gain * std::sqrt(1 - pan), right = gain * std::sqrt(1 + pan);
    // A Once tape drops whatever passes its end, while a loop wraps it round, several times if the
    // note is long enough.
    for (size_t n = 0; n < count && (kind_ == Loop || start + n < length); ++n) {
        const double fade = std::min((count - n) / kFadeSamples, 1.0);
        const double sample = note.signal(static_cast<double>(n) / kSamplesPerSecond) * fade;
        channels_[0][(start + n) % length] += static_cast<float>(sample * left);
        channels_[1][(start + n) % length] += static_cast<float>(sample * right);
    }
}

void Tape::Saturate(double ceiling) {
    for (auto& channel : channels_) {
        // Quiet samples pass almost unchanged, while one at the ceiling comes out at 0.76 of it.
        for (float& sample : channel) sample = static_cast<float>(ceiling * std::tanh(sample / ceiling));
    }
}

void Tape::AddReverb(double wet, double decaySeconds) {
    constexpr size_t kDelays[2][6] = {{1301, 1619, 1987, 2357, 2903, 3571},
                                      {1361, 1693, 1901, 2477, 2801, 3691}};
    for (int side = 0; side < 2; ++side) {
        // A copy, so that the six echoes hear the dry sound and not one another. The delays differ
        // between the sides, which makes the tail wide.
        const std::vector<float> dry = channels_[side];
        for (const size_t delay : kDelays[side])
            AddEcho(dry, channels_[side], delay, decaySeconds, wet / 3, kind_ == Loop ? 2 : 1);
    }
}

void Tape::Save(const std::string& file, double peak) const {
    // One maximum serves both channels, so scaling keeps their balance.
    float loudest = 0;
    for (const auto& channel : channels_) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    const size_t length = channels_[0].size();
    std::string bytes = WavHeader(static_cast<uint32_t>(length * 4));
    for (size_t n = 0; n < length; ++n) {
        // A loop is not faded, since a dip at its end would be heard on every round.
        const double fade = kind_ == Loop ? 1 : std::min((length - n) / kFadeSamples, 1.0);
        for (const auto& channel : channels_)
            Put(bytes, static_cast<uint32_t>(std::lround(channel[n] / loudest * peak * fade * INT16_MAX)), 2);
    }
    // Flushing here makes a failed write show in the stream's state before the temporary is
    // destroyed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + file);
}

}  // namespace synth
