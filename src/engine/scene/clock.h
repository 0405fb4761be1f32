#pragma once

namespace engine {

/// The game's two clocks. Scaled time slows and stops with the time scale; real time never does.
class Time {
public:
    /// This frame's scaled seconds; within a physics step, the step's.
    static float Delta();
    static float RealDelta();
    /// Scaled seconds since the run began.
    static double Now();
    static double RealSinceStart();
    static long FrameCount();

    static float Scale();
    /// Takes effect from the next frame, and outlasts the scene.
    static void SetScale(float scale);

private:
    friend class Engine;
    friend class PhysicsWorld;

    static void BeginFrame(float realSeconds);
    static void SetDelta(float seconds);
};

}  // namespace engine
