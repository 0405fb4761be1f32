/*
 * Turns uneven frame times into fixed physics steps and reports what met in them. A step lets
 * components act, takes in the poses they set, runs the solver, shows the exact new poses, gathers
 * contacts into one list and only then calls back, so callbacks see a finished step. Between steps
 * bodies are drawn at a blend of their last two poses. The proxies are owned here; the solver, the
 * trigger list and the contact state hold plain pointers to them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

PhysicsWorld* currentPhysics = nullptr;

// Sorts after the distance of any sweep, so a step's stays and exits are told after its collisions
// and entries.
constexpr float kAtPathEnd = std::numeric_limits<float>::max();

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    if (currentPhysics) throw std::logic_error("only one engine can run at a time");
    currentPhysics = this;
}

PhysicsWorld::~PhysicsWorld() {
    currentPhysics = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return *currentPhysics;
}

void PhysicsWorld::Add(Collider& collider) {
    // Held by pointer so that a proxy keeps its address when the list grows.
    Proxy& proxy = *proxies_.emplace_back(std::make_unique<Proxy>(collider));
    proxy.isTrigger ? triggers_.push_back(&proxy) : solver_.Add(proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto place =
        std::ranges::find(proxies_, &collider, [](const auto& proxy) { return &proxy->collider; });
    if (place == proxies_.end()) return;
    Proxy* gone = place->get();
    // The proxy is freed last, once the solver, the triggers, the touching pairs and the other
    // proxies no longer point to it.
    if (!gone->isTrigger) solver_.Remove(*gone);
    std::erase(triggers_, gone);
    std::erase_if(touching_,
                  [&](const Solver::Pair& pair) { return pair.first == gone || pair.second == gone; });
    for (const auto& proxy : proxies_) std::erase(proxy->triggersEntered, gone);
    proxies_.erase(place);
}

void PhysicsWorld::Advance(World& world) {
    const float frameSeconds = Time::Delta();
    const float step = Physics::Step();
    unstepped_ += frameSeconds;
    // Components must step from exact poses, not from the blend drawn in the last frame.
    if (unstepped_ >= step) ShowPoses(1);
    Time::SetDelta(step);
    // With a step of 0.02 and 0.05 seconds saved up, two steps run and 0.01 stays over, so bodies
    // are then drawn halfway through the last step.
    for (; unstepped_ >= step; unstepped_ -= step) Step(world);
    Time::SetDelta(frameSeconds);
    ShowPoses(unstepped_ / step);
}

void PhysicsWorld::Step(World& world) {
    world.StepComponents();
    for (const auto& proxy : proxies_) proxy->FollowObject();
    solver_.Step(Physics::Step());
    ShowPoses(1);
    FindCollisions();
    FindTriggerContacts();
    Report(world);
}

void PhysicsWorld::ShowPoses(float share) {
    for (const auto& proxy : proxies_) {
        if (!proxy->body) continue;
        // Takes in a move by the game first; otherwise showing the pose would overwrite it.
        proxy->FollowObject();
        proxy->ShowPose(share);
    }
}

void PhysicsWorld::FindCollisions() {
    const auto before = std::exchange(touching_, solver_.Touching());
    for (const auto& pair : touching_) {
        const Hook hook = Holds(before, pair) ? &Component::OnCollisionStay : &Component::OnCollisionEnter;
        contacts_.push_back({0, hook, &pair.first->collider, &pair.second->collider});
    }
    for (const auto& pair : before) {
        if (Holds(touching_, pair)) continue;
        contacts_.push_back({0, &Component::OnCollisionExit, &pair.first->collider, &pair.second->collider});
    }
}

void PhysicsWorld::FindTriggerContacts() {
    for (const auto& visitor : proxies_) {
        if (!visitor->isVisitor) continue;
        for (Proxy* trigger : triggers_) {
            if (visitor->moved || trigger->moved) TestTrigger(*visitor, *trigger);
        }
    }
    for (const auto& proxy : proxies_) {
        proxy->moved = false;
        for (Proxy* trigger : proxy->triggersEntered) {
            contacts_.push_back(
                {kAtPathEnd, &Component::OnTriggerStay, &trigger->collider, &proxy->collider});
            // One that only passed through must be seen to leave, even if it stops dead.
            proxy->moved |= proxy->lastCenter != proxy->volume.center;
        }
    }
}

// A visitor already inside is judged by where it ended, one outside by its whole path. One that
// did not travel, such as a solid just put in place, has a path of no length and enters only where
// it stands.
void PhysicsWorld::TestTrigger(Proxy& visitor, Proxy& trigger) {
    if (!visitor.Meets(trigger)) return;
    const float radius = visitor.volume.InnerRadius();
    if (Holds(visitor.triggersEntered, &trigger)) {
        if (trigger.volume.Distance(visitor.volume.center) <= radius) return;
        std::erase(visitor.triggersEntered, &trigger);
        contacts_.push_back({kAtPathEnd, &Component::OnTriggerExit, &trigger.collider, &visitor.collider});
    } else if (const auto reached = trigger.volume.Sweep(visitor.Path(), radius, visitor.PathLength())) {
        visitor.triggersEntered.push_back(&trigger);
        contacts_.push_back({*reached, &Component::OnTriggerEnter, &trigger.collider, &visitor.collider});
    }
}

// A callback may destroy a collider, but its memory lasts until the frame ends and it no longer runs.
void PhysicsWorld::Report(World& world) {
    const auto tell = [&](Hook hook, const Collider& own, Collider& other) {
        const auto& components = own.Self().Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.IsRunning()) world.Call([&] { (component.*hook)(other); });
        }
    };
    // Stable, so that contacts of equal order keep the order in which they were found: exits
    // before stays.
    if (!std::ranges::is_sorted(contacts_, {}, &Contact::order))
        std::ranges::stable_sort(contacts_, {}, &Contact::order);
    // Contacts name colliders, not proxies, because a callback that disables a collider may free
    // its proxy at once.
    for (const Contact& contact : contacts_) {
        if (!contact.a->IsRunning() || !contact.b->IsRunning()) continue;
        tell(contact.hook, *contact.a, *contact.b);
        tell(contact.hook, *contact.b, *contact.a);
    }
    contacts_.clear();
}

}  // namespace engine
