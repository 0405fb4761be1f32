#pragma once

#include <functional>
#include <string>
#include <vector>

/// The little synthesiser that makes every sound of the game at build time. Times are in seconds.
namespace synth {

inline constexpr int kSamplesPerSecond = 44100;
inline constexpr double kTurn = 6.283185307179586;

/// Asked once for each sample, in order, with the time since it began.
using Signal = std::function<double(double)>;

struct Note {
    double seconds;
    Signal signal;
};

/// Uniform, and the same on every machine.
double Between(double lowest, double highest);
inline double Noise() {
    return Between(-1, 1);
}

/// The frequency of a key; 69 is concert A.
double Hertz(double key);
double Sine(double cycles);
double Saw(double cycles);
/// Rises to 1 over `attack` and dies away with the time constant `decay`.
double Strike(double t, double attack, double decay);
/// Rises and falls smoothly over `seconds`.
double Swell(double t, double seconds);

/// A two-pole filter.
class Filter {
public:
    enum Pass { Low, Band, High };

    Filter(Pass pass, double hertz, double sharpness = 0.7);
    double operator()(double in);

private:
    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0, z2_ = 0;
};

/// A stereo recording that notes are laid on.
class Tape {
public:
    enum Kind { Once, Loop };

    /// On a loop, what runs over the end comes back in at the start, so there is no seam.
    explicit Tape(double seconds, Kind kind = Once);

    /// `pan` runs from -1 (left) to 1.
    void Add(double at, const Note& note, double gain = 1, double pan = 0);
    /// Rounds off whatever rises towards `ceiling`, so that a sharp sound can be made louder.
    void Saturate(double ceiling);
    void AddReverb(double wet, double decaySeconds);
    /// Writes a 16-bit WAV whose loudest sample is `peak`. Throws when it cannot.
    void Save(const std::string& file, double peak) const;

private:
    std::vector<float> channels_[2];
    Kind kind_;
};

}  // namespace synth
