#pragma once

#include "synth.h"

namespace synth {

/// Plays a key for about that long.
using Instrument = Note (*)(double key, double seconds);

Note SteelPan(double key, double seconds);
Note Keys(double key, double seconds);
Note Bell(double key, double seconds);
Note Bass(double key, double seconds);
Note Pad(double key, double seconds);
Note Horn(double key, double seconds);

/// Filtered noise that dies away: the attack of anything struck.
Note Burst(Filter filter, double decay);
/// A pitch that dies away, starting `bend` times higher.
Note Ring(double hertz, double decay, double bend = 1);

Note Kick();
Note Clap();
Note Hat();
Note Tom();

}  // namespace synth
