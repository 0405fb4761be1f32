#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
    Force,           ///< over the next step, divided by the mass
    Acceleration,    ///< over the next step, mass ignored
    Impulse,         ///< at once, divided by the mass
    VelocityChange,  ///< at once, mass ignored
};

/// Lets physics move the solid `Collider` on the same object; its `center` is not used.
///
/// Inside a physics step (`OnPhysicsStep` and contacts) the object has its exact pose; in between, one
/// interpolated for smooth drawing. Setting the object's position or rotation at any time moves the body
/// there.
class RigidBody : public Component {
public:
    // Set these while wiring; a later change shows when the collider is next enabled.
    float mass = 1;
    /// Fast bodies need this, or they can pass through thin ones.
    bool continuous = false;

    // These may change at any time.
    /// The share of its speed that the body loses per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// In radians per second.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Over the next step.
    void AddTorque(Vec3 torque);
    /// Pushes away from `centre`, fading to nothing at `radius`, and sets the body tumbling.
    void AddExplosionImpulse(float strength, Vec3 centre, float radius);

    /// Stops the body until something hits, pushes or wakes it.
    void Sleep();
    void Wake() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

private:
    friend class Solver;

    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 acceleration_{0};
    Vec3 torque_{0};
    bool sleeping_ = false;
};

class Physics {
public:
    static Vec3 Gravity() { return {0, -9.81f, 0}; }
    /// Scaled seconds per step. Each scene starts with the default.
    static constexpr float kDefaultStep = 0.02f;
    static float Step();
    static void SetStep(float seconds);
};

}  // namespace engine
