/*
 * Builds the short sounds of play and of the interface by laying rings and noise bursts on a tape.
 * Knock is the shared piece behind bat and stumps; its pitch, snap and gain tell them apart. Where
 * a tape is saturated, that comes before the reverb, so the echo is not distorted itself.
 */
#include "instruments.h"
#include "sounds.h"

using namespace synth;

namespace {

/// Wood being struck: a snap, then a few short, unrelated resonances.
void Knock(Tape& tape, double at, double hertz, double snap, double gain = 1, double pan = 0) {
    tape.Add(at, Burst({Filter::Band, hertz * 2.8, 0.6}, 0.004), gain * snap, pan);
    // The ratios are not whole multiples, so the knock sounds like wood and not like a tuned note.
    // At 760 Hz the modes run from about 205 to 1756 Hz, and the higher ones mostly die sooner.
    constexpr struct {
        double ratio, decay, gain;
    } kModes[] = {
        {0.27, 0.02, 0.45}, {0.62, 0.016, 0.6}, {1, 0.016, 1}, {1.47, 0.011, 0.6}, {2.31, 0.007, 0.4}};
    for (const auto& mode : kModes) tape.Add(at, Ring(hertz * mode.ratio, mode.decay), gain * mode.gain, pan);
}

}  // namespace

Tape BatKnock() {
    Tape tape(0.5);
    Knock(tape, 0, 760, 1.5);
    tape.Saturate(1.2);
    tape.AddReverb(0.08, 0.4);
    return tape;
}

Tape BatCrack() {
    Tape tape(1);
    Knock(tape, 0, 1120, 4);
    tape.Add(0, Ring(140, 0.03, 1.6), 0.7);
    // The far stand throws it back.
    Knock(tape, 0.21, 1120, 0.5, 0.09, 0.5);
    tape.Saturate(0.7);
    tape.AddReverb(0.16, 0.8);
    return tape;
}

Tape Stumps() {
    Tape tape(1.1);
    Knock(tape, 0, 620, 3);
    Knock(tape, 0.035, 880, 2.5, 0.8, -0.3);
    Knock(tape, 0.09, 730, 2, 0.55, 0.3);
    // The bails, clattering down.
    double gain = 0.4;
    // The gain shrinks before each use: the first knock gets 0.3, the next 0.225, the sixth about
    // 0.07.
    for (const double at : {0.15, 0.22, 0.38, 0.46, 0.55, 0.6})
        Knock(tape, at, Between(1500, 2300), 1, gain *= 0.75, Between(-0.6, 0.6));
    tape.Saturate(1);
    tape.AddReverb(0.12, 0.6);
    return tape;
}

Tape RunUp() {
    // The game restarts this every frame until the bowler is nearly there, so it must open on silence.
    Tape tape(0.8);
    // The first step falls at 0.06 s and the rush of air at 0.14 s, which leaves the opening
    // silent.
    const struct { double at, gain; } footfalls[] = {{0.06, 0.7}, {0.19, 1}, {0.4, 0.5}, {0.62, 0.3}};
    for (const auto& [at, gain] : footfalls) {
        tape.Add(at, Ring(95, 0.03, 1.8), gain * 0.7);
        tape.Add(at, Burst({Filter::Band, 900, 0.5}, 0.022), gain);
    }
    tape.Add(0.14,
             {0.26, [air = Filter(Filter::Band, 1500, 1.4)](
                        double t) mutable { return air(Noise()) * Swell(t, 0.26); }},
             0.3);
    return tape;
}

Tape Click() {
    Tape tape(0.12);
    tape.Add(0, Ring(880, 0.013, 1.5));
    tape.Add(0, Burst({Filter::Band, 3500}, 0.002), 0.5);
    return tape;
}

Tape Chime() {
    Tape tape(1.8);
    double at = 0;
    // Notes start 0.075 s apart and move from left to right: the first is panned to -0.45, the
    // fifth, at 0.3 s, to 0.45.
    for (const int key : {79, 84, 88, 91, 96}) {
        tape.Add(at, Bell(key, 0.16 + at / 2), 1, at * 3 - 0.45);
        at += 0.075;
    }
    tape.AddReverb(0.3, 1.1);
    return tape;
}
