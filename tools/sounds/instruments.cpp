/*
 * Builds notes from sines, saws or filtered noise, shaped by an envelope. A builder fixes pitch
 * and length up front and returns a lambda that Tape::Add calls sample by sample. A captured
 * filter keeps its memory inside the lambda, so such a note must be played once, from its start;
 * Band builds a new note for each hit.
 */
#include "instruments.h"

#include <cmath>

namespace synth {

Note SteelPan(double key, double seconds) {
    return {seconds + 0.7, [f = Hertz(key)](double t) {
                return Sine(f * t) * Strike(t, 0.004, 0.26) +
                       0.5 * Sine(2.003 * f * t) * Strike(t, 0.02, 0.17) +
                       0.2 * Sine(3.01 * f * t) * Strike(t, 0.01, 0.09);
            }};
}

Note Keys(double key, double seconds) {
    return {seconds + 0.25, [f = Hertz(key), seconds](double t) {
                // Shifts the phase of the main sine by up to 0.29 of a cycle at first, settling
                // towards 0.04, so the tone starts bright and mellows.
                const double brightness = 0.25 * std::exp(-t / 0.18) + 0.04;
                return Sine(f * t + brightness * Sine(f * t)) * Strike(t, 0.003, 0.1 + seconds * 0.45);
            }};
}

Note Bell(double key, double seconds) {
    return {seconds * 5, [f = Hertz(key), seconds](double t) {
                return (Sine(f * t) + 0.3 * Sine(3 * f * t) * std::exp(-t / 0.08)) *
                       Strike(t, 0.002, seconds);
            }};
}

Note Bass(double key, double seconds) {
    // The overtones are what a phone's speaker can play.
    return {seconds, [f = Hertz(key)](double t) {
                return (Sine(f * t) + 0.45 * Sine(2 * f * t) + 0.2 * Sine(3 * f * t)) * Strike(t, 0.006, 0.4);
            }};
}

Note Pad(double key, double seconds) {
    const double length = seconds * 1.2;
    return {length, [f = Hertz(key), length, soften = Filter(Filter::Low, 1100)](double t) mutable {
                return soften(Saw(f * 0.997 * t) + Saw(f * 1.003 * t + 0.3)) * Swell(t, length);
            }};
}

Note Horn(double key, double seconds) {
    return {seconds, [f = Hertz(key), bell = Filter(Filter::Low, 2400, 1.2)](double t) mutable {
                // Time runs 5% slow at first (0.0015 / 0.03), so the pitch starts flat and slides
                // up into the key.
                const double scoop = t + 0.0015 * std::exp(-t / 0.03);
                return bell(Saw(f * 0.996 * scoop) + Saw(f * 1.004 * scoop)) * Strike(t, 0.015, 0.7);
            }};
}

Note Burst(Filter filter, double decay) {
    return {decay * 7 + 0.01, [=](double t) mutable { return filter(Noise()) * Strike(t, 0.0003, decay); }};
}

Note Ring(double hertz, double decay, double bend) {
    constexpr double kBendSeconds = 0.025;
    return {decay * 7 + 0.01, [=](double t) {
                // This is the integral of the extra pitch, because a sine needs accumulated phase,
                // not the current frequency. Kick starts at 52 * 3.2 = 166 Hz and settles at 52.
                const double extra = (bend - 1) * kBendSeconds * (1 - std::exp(-t / kBendSeconds));
                return Sine(hertz * (t + extra)) * Strike(t, 0.0003, decay);
            }};
}

Note Kick() {
    return Ring(52, 0.075, 3.2);
}

Note Clap() {
    return Burst({Filter::Band, 1700, 0.9}, 0.04);
}

Note Hat() {
    return Burst({Filter::High, 7500}, 0.018);
}

Note Tom() {
    return Ring(190, 0.06, 1.5);
}

}  // namespace synth
