#pragma once

#include <memory>
#include <vector>

#include "engine/physics/solver.h"

namespace engine {

class World;

/// Steps the bodies at a fixed rate of scaled time and tells components of their contacts.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Runs the steps that this frame's scaled time covers.
    void Advance(World& world);

private:
    using Hook = void (Component::*)(Collider&);

    struct Contact {
        /// How far along the visitor's path it happened, so that one step's triggers fire in the order met.
        float order;
        Hook hook;
        Collider *a, *b;
    };

    void Step(World& world);
    void ShowPoses(float share);
    void FindCollisions();
    void FindTriggerContacts();
    void TestTrigger(Proxy& visitor, Proxy& trigger);
    void Report(World& world);

    Solver solver_;
    std::vector<std::unique_ptr<Proxy>> proxies_;
    std::vector<Proxy*> triggers_;
    std::vector<Solver::Pair> touching_;
    std::vector<Contact> contacts_;
    float unstepped_ = 0;
};

}  // namespace engine
