/*
 * Keeps scaled and real time in one record for the run, which BeginFrame moves on and the getters
 * read.
 */
#include "engine/scene/clock.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    long frames = 0;
};

Clocks& clocks = PerRun<Clocks>();

}  // namespace

float Time::Delta() {
    return clocks.delta;
}

float Time::RealDelta() {
    return clocks.realDelta;
}

double Time::Now() {
    return clocks.now;
}

double Time::RealSinceStart() {
    return clocks.realNow;
}

long Time::FrameCount() {
    return clocks.frames;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    // Negative scales become 0, so scaled time can stop but not run backwards.
    clocks.scale = std::max(0.f, scale);
}

// At a scale of 0.5, a frame of 0.02 seconds adds 0.01 to now and 0.02 to realNow.
void Time::BeginFrame(float realSeconds) {
    clocks.realDelta = realSeconds;
    clocks.delta = realSeconds * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;
    ++clocks.frames;
}

// Replaces the delta alone; the totals stay, and the next BeginFrame overwrites it.
void Time::SetDelta(float seconds) {
    clocks.delta = seconds;
}

}  // namespace engine
