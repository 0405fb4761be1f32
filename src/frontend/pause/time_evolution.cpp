/*
 * Pauses a match by setting the engine's time scale to 0. Creation and destruction both set it
 * back to 1, so a pause does not outlast the match.
 */
#include "frontend/pause/time_evolution.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/clock.h"

using engine::Time;

void TimeEvolutionManager::Pause() {
    Time::SetScale(0);
    isRunning = false;
}

void TimeEvolutionManager::Unpause() {
    Time::SetScale(1);
    isRunning = true;
}

void TimeEvolutionManager::OnCreate() {
    Time::SetScale(1);
}

void TimeEvolutionManager::OnUpdate() {
    TimeEvolution::deltaTime = Time::RealDelta();
}

void TimeEvolutionManager::OnDestroy() {
    Time::SetScale(1);
    engine::AudioListener::SetPaused(false);
}
