/*
 * Composes the music as rhythm strings, chords and tunes, which a Band turns into notes on its
 * tape. A piece creates a Band with a tempo and a length, lays its parts bar by bar, and calls
 * Finish last, since the reverb only covers what is already on the tape. The Once pieces reserve
 * one bar more than they loop over, for a closing chord; the Loop pieces fill their four bars
 * exactly.
 */
#include <sstream>

#include "instruments.h"
#include "sounds.h"

using namespace synth;

namespace {

using Chord = std::vector<int>;  ///< keys, the root first

/// Lays parts on a tape, a bar of sixteen steps at a time.
class Band {
public:
    // A step is a quarter of a beat, hence 60 / 4 = 15: at 108 beats a minute it lasts 0.139
    // seconds.
    Band(double beatsPerMinute, int bars, Tape::Kind kind)
        : step_(15 / beatsPerMinute), tape_(bars * kSteps * step_, kind) {}

    /// In a rhythm 'x' is a hit, 'o' a soft one, and each '-' holds it a step longer.
    void Drum(int bar, std::string_view rhythm, Note (*drum)(), double gain, double pan = 0) {
        // Calls `drum` anew for each hit, so a filtered drum starts with an empty filter and fresh
        // noise.
        EachHit(bar, rhythm,
                [&](double at, double, double accent) { tape_.Add(at, drum(), gain * accent, pan); });
    }

    void Strum(int bar, std::string_view rhythm, Instrument instrument, const Chord& chord, double gain) {
        EachHit(bar, rhythm, [&](double at, double seconds, double accent) {
            // The keys start 6 ms apart, like fingers crossing strings, and alternate between left
            // and right.
            for (size_t i = 0; i < chord.size(); ++i)
                tape_.Add(at + 0.006 * i, instrument(chord[i], seconds), gain * accent, i % 2 ? 0.45 : -0.45);
        });
    }

    /// The root an octave down, and on a soft hit its fifth.
    void BassLine(int bar, std::string_view rhythm, const Chord& chord, double gain) {
        EachHit(bar, rhythm, [&](double at, double seconds, double accent) {
            // For C, with root 48, a hard hit plays 36 and a soft one 43, seven semitones above
            // it. The accent picks the key only; the gain stays the same.
            tape_.Add(at, Bass(chord[0] - (accent < 1 ? 5 : 12), seconds), gain);
        });
    }

    /// A tune is pairs of a key (0 rests) and its length in steps.
    void Tune(int bar, const std::string& tune, Instrument instrument, double gain, int transpose = 0) {
        std::istringstream notes(tune);
        // Reads pairs until the text runs out. A rest plays nothing but still moves `step` on, so
        // the lengths must add up to whole bars for the tune to stay with the chords.
        for (int step = bar * kSteps, key, steps; notes >> key >> steps; step += steps) {
            if (key != 0)
                tape_.Add(step * step_, instrument(key + transpose, steps * step_ * 0.9), gain, 0.1);
        }
    }

    Tape Finish(double reverb) {
        tape_.AddReverb(reverb, 1.1);
        return tape_;
    }

private:
    static constexpr int kSteps = 16;

    template <class Hit>
    void EachHit(int bar, std::string_view rhythm, Hit hit) const {
        // A hold ends at the first character that is not '-', or at the end of the text. In
        // "x--..xo-" the hits start at steps 0, 5 and 6 and last 3, 1 and 2 steps. Any other
        // character is silence.
        for (size_t i = 0; i < rhythm.size(); ++i) {
            if (rhythm[i] != 'x' && rhythm[i] != 'o') continue;
            const size_t end = std::min(rhythm.find_first_not_of('-', i + 1), rhythm.size());
            hit((bar * kSteps + i) * step_, (end - i) * step_, rhythm[i] == 'x' ? 1 : 0.5);
        }
    }

    // Must stay declared before `tape_`, whose initialiser uses it to work out the length.
    double step_;
    Tape tape_;
};

// The keys above the root stay between 59 and 69, so the harmony moves in small steps while the
// bass leaps.
const Chord kC{48, 60, 64, 67}, kDm{50, 62, 65, 69}, kF{53, 60, 65, 69}, kG{55, 59, 62, 67};
const Chord kAm{57, 60, 64, 69}, kEm{52, 59, 64, 67};

void DanceBeat(Band& band, int bar, double gain) {
    band.Drum(bar, "x...x...x...x...", Kick, gain);
    band.Drum(bar, "....x.......x...", Clap, gain * 0.8);
    band.Drum(bar, "..x...x...x...xo", Hat, gain * 0.22, 0.4);
}

}  // namespace

/// A calypso: four bars in, verse, chorus, verse.
Tape FirstOver() {
    const Chord verse[] = {kC, kF, kG, kC, kC, kF, kG, kC}, chorus[] = {kF, kG, kEm, kAm, kDm, kG, kC, kC};
    const std::string opening = "76 3 79 3 76 2 72 4 74 2 76 2  77 3 81 3 77 2 72 6 0 2 ";
    const std::string verseTune = opening + "74 3 79 3 74 2 71 4 72 2 74 2  76 3 72 3 67 8 0 2 " + opening +
                                  "79 3 77 3 74 2 71 3 74 3 71 2  72 10 0 6";
    const std::string chorusTune =
        "81 2 81 3 79 1 81 2 84 4 81 4  79 2 79 3 77 1 79 2 83 4 79 4  79 3 76 3 71 2 76 4 79 4  81 6 76 2 "
        "72 6 0 2 "
        "77 3 81 3 77 2 74 4 77 4  79 3 83 3 86 2 83 4 79 4  84 6 79 2 76 4 79 4  84 8 0 8";
    constexpr int kBars = 28;
    Band band(108, kBars + 1, Tape::Once);
    for (int bar = 0; bar < kBars; ++bar) {
        // The opening borrows the last four verse chords: bar 0 takes verse[4], and bar 4 wraps to
        // verse[0] as the tune enters. The chorus covers bars 12 to 19, and bar 20 starts the
        // verse again.
        const Chord& chord = bar >= 12 && bar < 20 ? chorus[bar - 12] : verse[(bar + 4) % 8];
        band.Strum(bar, "..x..ox...x..ox.", Keys, {chord.begin() + 1, chord.end()}, 0.14);
        band.BassLine(bar, "x--..xo-x--.o--.", chord, 0.34);
        band.Drum(bar, "xoxoxoxoxoxoxoxo", Hat, 0.08, 0.5);
        if (bar < 2) continue;
        band.Drum(bar, "x...x...x...x...", Kick, 0.42);
        band.Drum(bar, "...o..x....o..x.", Clap, 0.26, -0.2);
        if (bar % 4 == 3) band.Drum(bar, "..........o.xoxx", Tom, 0.22, -0.5);
    }
    // Three tunes of eight bars fill bars 4 to 27. The spaces keep the last length of one from
    // running into the first key of the next.
    band.Tune(4, verseTune + " " + chorusTune + " " + verseTune, SteelPan, 0.36);
    band.Tune(20, verseTune, Keys, 0.14, -12);
    band.Strum(kBars, "x---------", Keys, kC, 0.2);
    return band.Finish(0.14);
}

/// An easy evening groove that gathers its parts eight bars at a time.
Tape UnderFloodlights() {
    const Chord chords[] = {kAm, kF, kC, kG};
    const std::string call = "76 6 74 2 72 4 76 4  77 6 76 2 72 8  ";
    const std::string tune =
        call + "79 6 76 2 72 4 76 4  74 12 0 4  " + call + "76 4 79 4 84 4 79 4  83 6 79 2 74 6 0 2 ";
    constexpr int kBars = 28;
    Band band(116, kBars + 1, Tape::Once);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[bar % 4];
        band.Strum(bar, "x---------------", Pad, chord, 0.05);
        band.Strum(bar, "x-.x-.x-..x-.o-.", Keys, {chord.begin() + 1, chord.end()}, 0.12);
        if (bar < 4) continue;
        band.BassLine(bar, "x-.x-.x-..x-o-x-", chord, 0.32);
        DanceBeat(band, bar, 0.45);
    }
    // The tune lasts eight bars, so two passes fill bars 12 to 27, and the steel pan joins the
    // second an octave up.
    band.Tune(12, tune + tune, Keys, 0.3);
    band.Tune(20, tune, SteelPan, 0.12, 12);
    band.Strum(kBars, "x---------", Keys, kAm, 0.2);
    return band.Finish(0.2);
}

// The DJ is faded up at any point of these, so they have no beginning or end.

Tape DjHorns() {
    Band band(128, 4, Tape::Loop);
    const Chord chords[] = {kC, kF, kG, kC};
    for (int bar = 0; bar < 4; ++bar) {
        DanceBeat(band, bar, 0.8);
        band.BassLine(bar, "x-..o-..x-..o-..", chords[bar], 0.4);
    }
    const std::string fanfare =
        "67 2 72 2 76 2 79 3 76 1 79 6  77 2 77 2 81 2 77 3 72 1 77 6 "
        "74 2 79 2 83 2 79 3 77 1 74 4 71 2  72 3 76 3 72 6 0 4";
    band.Tune(0, fanfare, Horn, 0.24);
    band.Tune(0, fanfare, Horn, 0.14, -12);
    return band.Finish(0.35);
}

Tape DjDrums() {
    Band band(104, 4, Tape::Loop);
    for (int bar = 0; bar < 4; ++bar) {
        band.Drum(bar, "x..x..x.x..x..x.", Kick, 0.8);
        band.Drum(bar, bar % 2 ? ".oxo.oxoxoxoxxxx" : ".oxo.oxo.oxo.oxo", Tom, 0.5, -0.3);
        band.Drum(bar, "....x.......x..o", Clap, 0.8, 0.3);
        band.Drum(bar, "xoxoxoxoxoxoxoxo", Hat, 0.16, 0.5);
        // Both riffs last exactly sixteen steps, so one ends where the next bar's begins.
        band.Tune(bar,
                  bar % 2 ? "74 2 74 1 77 2 74 1 79 2 77 2 74 2 72 2 74 2"
                          : "74 2 74 1 77 2 74 1 72 2 74 3 74 3 69 2",
                  Horn, 0.2);
    }
    return band.Finish(0.3);
}

Tape DjRave() {
    Band band(134, 4, Tape::Loop);
    const Chord chords[] = {kAm, kF, kC, kG};
    for (int bar = 0; bar < 4; ++bar) {
        DanceBeat(band, bar, 0.85);
        band.BassLine(bar, "..x-..x-..x-..x-", chords[bar], 0.45);
        band.Strum(bar, "x-.x-.x-.x-.x-x.", Horn, chords[bar], 0.12);
    }
    return band.Finish(0.35);
}
