/*
 * Carries the proxies' state into Bullet, simulates one step and carries the result back. Between
 * steps the proxy's pose and the component's velocity are what counts: they are loaded before the
 * simulation and stored after it, while pushes gathered since the last step are used up.
 * Continuous bodies are then stopped at the first solid on their path. Bullet keeps plain pointers
 * to a solid's shape and body, so a solid must be removed before its proxy is destroyed.
 */
#include "engine/physics/solver.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

/// Solids this close count as touching.
constexpr float kSkin = 0.002f;
constexpr float kSleepSpeed = 0.14f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform PoseOf(const Volume& volume) {
    const Quat q = volume.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.center));
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    // A flat solid still gets some thickness: a box of height 0 becomes 0.004 high.
    const Vec3 half = glm::max(shape.halfSize, Vec3{kSkin});
    switch (shape.kind) {
        case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
        case Shape::Kind::Capsule:
            // Bullet's height leaves out the round ends: radius 0.5 and height 2 give 2 * (1 -
            // 0.5) = 1.
            return std::make_unique<btCapsuleShape>(half.x, 2 * std::max(0.f, half.y - half.x));
        case Shape::Kind::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(half));
        case Shape::Kind::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(half));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

Proxy* ProxyOf(const btCollisionObject* object) {
    return static_cast<Proxy*>(object->getUserPointer());
}

}  // namespace

struct Solver::Bullet {
    Bullet() {
        // The general convex test is too coarse for a small ball on a field-sized box.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        world.setForceUpdateAllAabbs(false);
        // Slower contacts do not bounce, so that a ball settles into a roll.
        world.getSolverInfo().m_restitutionVelocityThreshold = 1;
        world.getSolverInfo().m_leastSquaresResidualThreshold = 1e-8f;
    }

    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Solver::Solver() : bullet_(std::make_unique<Bullet>()) {}

Solver::~Solver() = default;

void Solver::Add(Proxy& solid) {
    solid.solverShape = MakeShape(solid.volume.shape);
    const float mass = solid.body ? solid.body->mass : 0;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, solid.solverShape.get());
    if (solid.body) solid.solverShape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = PoseOf(solid.volume);
    info.m_restitution = solid.collider.bounciness;
    info.m_friction = solid.collider.friction;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = kSleepSpeed;

    solid.solverBody = std::make_unique<btRigidBody>(info);
    solid.solverBody->setUserPointer(&solid);
    // The upper half of the filter keeps fixed solids from pairing with each other.
    constexpr int kMoving = 16;
    // Bullet pairs two solids when each one's layer bits meet the other's mask. A fixed solid has
    // its layer in the lower half but accepts only the upper: layer 1 against 0xffff0000 gives 0,
    // so two fixed ones never pair, while a body accepts both halves.
    const int layer = solid.collider.layer, meets = solid.collider.meets;
    bullet_->world.addRigidBody(solid.solverBody.get(), solid.body ? layer << kMoving : layer,
                                meets << kMoving | (solid.body ? meets : 0));
    solids_.push_back(&solid);
}

void Solver::Remove(Proxy& solid) {
    bullet_->world.removeRigidBody(solid.solverBody.get());
    std::erase(solids_, &solid);
}

void Solver::Step(float seconds) {
    bool anyAwake = false;
    for (Proxy* solid : solids_) {
        Load(*solid, seconds);
        anyAwake |= solid->body && !solid->body->sleeping_;
    }
    // Contacts found earlier stay in Bullet, so bodies resting asleep still count as touching.
    if (!anyAwake) return;

    // With 0 Bullet takes the given time as one whole step and does not split or blend it;
    // PhysicsWorld does that.
    bullet_->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (Proxy* solid : solids_) {
        if (!solid->body) continue;
        Store(*solid);
        if (solid->body->continuous) StopAtFirstSolid(*solid);
    }
}

void Solver::Load(Proxy& solid, float seconds) {
    btRigidBody& simulated = *solid.solverBody;
    if (std::exchange(solid.displaced, false)) {
        simulated.setCenterOfMassTransform(PoseOf(solid.volume));
        // Bullet refreshes the bounds of active bodies only, so a moved fixed or sleeping solid
        // would otherwise be met at its old place.
        bullet_->world.updateSingleAabb(&simulated);
    }
    solid.lastCenter = solid.volume.center;
    solid.lastRotation = solid.volume.rotation;
    if (!solid.body) return;

    RigidBody& body = *solid.body;
    // True when the two disagree: one says asleep while the other is active, or the reverse.
    if (body.sleeping_ == simulated.isActive()) {
        simulated.forceActivationState(body.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
        simulated.setDeactivationTime(0);
    }
    const float turning = body.freezeRotation ? 0 : Clamp01(1 - body.angularDrag * seconds);
    // Drag 0.5 over 0.02 seconds leaves 99 percent; the clamp keeps strong drag from turning the
    // body back.
    simulated.setLinearVelocity(ToBullet(body.velocity_ * Clamp01(1 - body.drag * seconds)));
    simulated.setAngularVelocity(ToBullet(body.angularVelocity_ * turning));
    simulated.setAngularFactor(body.freezeRotation ? 0 : 1);
    const Vec3 gravity = body.useGravity ? Physics::Gravity() : Vec3{0};
    // Bullet's gravity is an acceleration too, so the gathered one rides along. Taking it leaves
    // zero, which makes a force last one step.
    simulated.setGravity(ToBullet(gravity + std::exchange(body.acceleration_, Vec3{0})));
    simulated.applyTorque(ToBullet(std::exchange(body.torque_, Vec3{0})));
}

void Solver::Store(Proxy& solid) {
    const btRigidBody& simulated = *solid.solverBody;
    RigidBody& body = *solid.body;
    // A body that Bullet put to sleep was not moved, so the pose stays as loaded and only the
    // speeds are cleared.
    if (!simulated.isActive()) return body.Sleep();

    const btQuaternion q = simulated.getOrientation();
    solid.volume.center = FromBullet(simulated.getCenterOfMassPosition());
    solid.volume.rotation = Quat(q.w(), q.x(), q.y(), q.z());
    solid.moved = true;
    body.velocity_ = FromBullet(simulated.getLinearVelocity());
    body.angularVelocity_ = FromBullet(simulated.getAngularVelocity());
    body.sleeping_ = false;
}

// Bullet's own continuous collision brakes a body before it lands, which makes bounces depend on where in a
// step the contact falls. Stopping it on the surface with its speed intact gives the next step a full, even
// bounce.
void Solver::StopAtFirstSolid(Proxy& mover) const {
    const Ray path = mover.Path();
    // A little smaller than the mover, so that it stops slightly inside the surface and Bullet
    // finds the contact in the next step.
    const float radius = mover.volume.InnerRadius() - kSkin;
    float length = mover.PathLength();
    for (const Proxy* solid : solids_) {
        if (!mover.Meets(*solid)) continue;
        // What it already touches is the solver's to handle.
        const auto reached = solid->volume.Sweep(path, radius, length);
        if (!reached || solid->volume.Distance(path.origin) < radius + 2 * kSkin) continue;
        // Shortening the path lets only nearer solids count from here on, whatever their order in
        // the list.
        length = *reached;
        mover.volume.center = path.At(length);
        mover.displaced = true;
    }
}

std::vector<Solver::Pair> Solver::Touching() const {
    std::vector<Pair> pairs;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points across a small gap; those count only if they pushed, as in
            // a bounce that has already parted.
            if (point.getDistance() > kSkin && point.getAppliedImpulse() <= 0) continue;
            pairs.emplace_back(ProxyOf(manifold.getBody0()), ProxyOf(manifold.getBody1()));
            break;
        }
    }
    return pairs;
}

}  // namespace engine
