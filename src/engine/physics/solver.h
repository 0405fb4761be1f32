#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/proxy.h"

namespace engine {

/// Moves the rigid bodies and resolves their contacts, with Bullet.
class Solver {
public:
    using Pair = std::pair<Proxy*, Proxy*>;

    Solver();
    ~Solver();

    void Add(Proxy& solid);
    void Remove(Proxy& solid);

    /// Leaves each body's new pose in its proxy and its new velocity in its component.
    void Step(float seconds);
    /// The solids that touched in the last step.
    std::vector<Pair> Touching() const;

private:
    struct Bullet;

    void Load(Proxy& solid, float seconds);
    static void Store(Proxy& solid);
    void StopAtFirstSolid(Proxy& mover) const;

    std::unique_ptr<Bullet> bullet_;
    std::vector<Proxy*> solids_;
};

}  // namespace engine
