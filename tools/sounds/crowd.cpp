/*
 * Builds a crowd's steady murmur and its cheer by scattering hundreds of short random notes over a
 * tape. Voice, HandClap and Whistle draw their own pitch or colour, so no two need sound alike,
 * and reverb goes on last, over the whole mix.
 */
#include <cmath>

#include "instruments.h"
#include "sounds.h"

using namespace synth;

namespace {

/// One throat on one vowel, its pitch arching by `rise`. Enough of them make a crowd.
Note Voice(double seconds, double hertz, double rise, double openness) {
    Filter low(Filter::Band, Between(350, 550) + 350 * openness, 4),
        high(Filter::Band, Between(1000, 2100), 5);
    const double waver = Between(4, 8);
    // Phase and filters carry over from sample to sample, so a note must be played in order, one
    // call per sample. The square root puts the middle of the swell at a quarter of the note: at t
    // = seconds / 4 it yields seconds / 2.
    return {seconds, [=, phase = 0.0](double t) mutable {
                // Quick to open and slow to close.
                const double arch = Swell(std::sqrt(t * seconds), seconds);
                // Adding up phase keeps the wave unbroken while the pitch arches and wavers by 2
                // percent.
                phase += hertz * (1 + rise * arch + 0.02 * Sine(waver * t)) / kSamplesPerSecond;
                const double breath = Saw(phase) + 0.7 * Noise();
                return (low(breath) + 0.7 * high(breath)) * arch * arch;
            }};
}

Note HandClap() {
    return Burst({Filter::Band, Between(900, 2800), 1.5}, Between(0.005, 0.011));
}

Note Whistle(double seconds) {
    return {seconds, [=, hertz = Between(1900, 2500), phase = 0.0](double t) mutable {
                phase += hertz * (1 + 0.25 * Swell(t, seconds)) / kSamplesPerSecond;
                return Sine(phase) * Swell(t, seconds);
            }};
}

double Anywhere() {
    return Between(-0.9, 0.9);
}

}  // namespace

Tape CrowdBed() {
    constexpr double kSeconds = 14;
    Tape tape(kSeconds, Tape::Loop);
    // Voices last about 0.33 s on average, so some 30 sound at any moment of the 14 s.
    for (int i = 0; i < 1300; ++i) {
        tape.Add(Between(0, kSeconds),
                 Voice(Between(0.15, 0.5), Between(100, 260), Between(-0.15, 0.25), Between(0, 0.7)),
                 Between(0.3, 1), Anywhere());
    }
    for (int i = 0; i < 90; ++i) tape.Add(Between(0, kSeconds), HandClap(), Between(0.5, 1.5), Anywhere());
    for (const double at : {3.1, 9.7}) tape.Add(at, Whistle(0.5), 0.04, Anywhere());
    tape.AddReverb(0.9, 1.8);
    return tape;
}

Tape CrowdCheer() {
    Tape tape(5);
    for (int i = 0; i < 130; ++i) {
        // Cubing crowds the voices towards the start: a draw of 0.5 becomes 0.125, which starts at
        // 0.175 s with 0.925 of the gain.
        const double late = std::pow(Between(0, 1), 3);
        tape.Add(late * 1.4,
                 Voice(Between(1.2, 3), Between(150, 380), Between(0.15, 0.45), Between(0.7, 1.2)),
                 Between(0.4, 1) * (1 - 0.6 * late), Anywhere());
    }
    for (int i = 0; i < 1400; ++i) {
        // The latest clap falls at 0.2 + 1.2 + 3.4 = 4.8 s, inside the tape of 5 s, so the fading
        // gain stays above zero.
        const double at = 0.2 + Between(0, 1.2) + Between(0, 1) * Between(0, 3.4);
        tape.Add(at, HandClap(), Between(0.5, 2.2) * (1 - at / 5), Anywhere());
    }
    for (const double at : {0.5, 1.1, 1.6}) tape.Add(at, Whistle(Between(0.4, 0.8)), 0.16, Anywhere());
    tape.AddReverb(0.7, 1.5);
    return tape;
}
