/*
 * Keeps the scene tree together with two values that depend on a node's ancestors: whether it is
 * active and its world matrix. `Adopt` and `Detach` do the linking whenever a node is added,
 * moved, copied or destroyed. Pose setters mark a subtree's cached matrices as stale, and the next
 * read recomputes them. `Destroy` retires the components, marks the subtree dead, unlinks it and
 * hands its memory to `World`.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/world.h"

namespace engine {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      activeSelf_(original.activeSelf_),
      position_(original.position_),
      rotation_(original.rotation_),
      scale_(original.scale_) {}

Object::~Object() = default;

// The tree.

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    std::unique_ptr<Object> child(new Object(std::move(childName)));
    child->position_ = localPosition;
    child->active_ = active_;
    return Adopt(std::move(child));
}

// Ownership and order live in two lists, so `SetSiblingIndex` can reorder `children_` without
// moving an owner. The pose goes stale because a cached matrix was computed under the former
// parent.
Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->InvalidatePose();
    children_.push_back(child.get());
    return *ownedChildren_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    auto& owned = parent_->ownedChildren_;
    const auto place = std::ranges::find(owned, this, &std::unique_ptr<Object>::get);
    // The owner is moved out before the erase, which would otherwise delete this object while its
    // method runs. The caller must keep the result alive for the same reason.
    std::unique_ptr<Object> self = std::move(*place);
    owned.erase(place);
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    return self;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", name, index));
    return *children_[index];
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent) {
    // `IsWithin` also counts the object itself, so this refuses self-parenting as well as longer
    // cycles.
    if (destroyed_ || parent.IsWithin(*this))
        throw std::logic_error(name + " cannot go under " + parent.name);
    parent.Adopt(Detach());
    RefreshActive();
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so `ChildCount` is the last valid slot. With A, B, C,
    // moving A to 2 or to 99 inserts it at 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

void Object::MoveToFront() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Object::KeepAcrossScenes() {
    SetParent(Scenes::Top());
}

// Copying.

void Object::MarkCopying(bool copying) const {
    copying ? BeginCopy() : EndCopy();
    for (const auto& component : components_) copying ? component->BeginCopy() : component->EndCopy();
    for (const Object* child : children_) child->MarkCopying(copying);
}

std::unique_ptr<Object> Object::CloneSubtree() const {
    std::unique_ptr<Object> clone(new Object(*this));
    for (const auto& component : components_) {
        auto copy = component->traits_->copy(*component);
        if (!copy) throw std::logic_error(name + " has a component that cannot be copied");
        copy->object_ = clone.get();
        copy->traits_ = component->traits_;
        clone->components_.push_back(std::move(copy));
    }
    for (const Object* child : children_) clone->Adopt(child->CloneSubtree());
    return clone;
}

Object& Object::Copy(Object* parent) const {
    std::unique_ptr<Object> clone;
    MarkCopying(true);
    try {
        clone = CloneSubtree();
    } catch (...) {
        MarkCopying(false);
        throw;
    }
    MarkCopying(false);

    // Listed before the clone is adopted, because `parent` may lie inside this subtree and the
    // copies would then be counted among the originals.
    const std::vector<Component*> originals = GetAllInChildren<Component>();
    Object& copy = Ref<Object>(parent ? parent : parent_)->Adopt(std::move(clone));
    copy.RefreshActive();

    // A template that is itself still being wired gives a copy that waits with it.
    const std::vector<Component*> copies = copy.GetAllInChildren<Component>();
    if (std::ranges::all_of(originals, &Component::wired_)) {
        World::Current().Create({copies.begin(), copies.end()});
    } else {
        for (Component* component : copies) World::Current().AwaitWiring(*component);
    }
    return copy;
}

// Life cycle.

Component& Object::Attach(std::unique_ptr<Component> component, const Component::Traits& traits) {
    component->object_ = this;
    component->traits_ = &traits;
    if (!destroyed_) World::Current().AwaitWiring(*component);
    return *components_.emplace_back(std::move(component));
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshActive();
}

// Every flag is settled before any component hears of it, since a callback may change the tree.
void Object::RefreshActive() {
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void Object::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // Descendants depend on nothing above them but this flag, so an unchanged one ends the walk. A
    // child switched off by itself computes false again when its parent comes on.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopRoutines();
        affected.emplace_back(*component);
    }
    for (Object* child : children_) child->PropagateActive(affected);
}

void Object::Destroy() {
    // The flag is set first, so a second call, even from a component being retired, returns at
    // once. Components retire while the subtree is still linked.
    if (std::exchange(destroyed_, true)) return;
    for (Component* component : GetAllInChildren<Component>()) component->Retire();
    ExpireSubtree();
    World::Current().Bury(Detach());
}

void Object::DestroyChildren() {
    // Each `Destroy` takes the child out of `children_`, so the loop runs over a copy.
    for (Object* child : std::vector(children_)) child->Destroy();
}

void Object::ExpireSubtree() {
    destroyed_ = true;
    active_ = false;
    Expire();
    for (const auto& component : components_) {
        component->retired_ = true;
        component->Expire();
    }
    for (Object* child : children_) child->ExpireSubtree();
}

// The pose.

void Object::InvalidatePose() {
    // A stale object has only stale descendants.
    if (std::exchange(worldStale_, true)) return;
    for (Object* child : children_) child->InvalidatePose();
}

const Mat4& Object::WorldMatrix() const {
    // Reading the parent's matrix freshens the ancestors too, so a fresh object has no stale
    // ancestor. That is what lets `InvalidatePose` stop at the first stale object.
    if (std::exchange(worldStale_, false)) {
        world_ = Compose(position_, rotation_, scale_);
        if (parent_) world_ = parent_->WorldMatrix() * world_;
        ++poseVersion_;
    }
    return world_;
}

unsigned Object::PoseVersion() const {
    // The version moves when the matrix is recomputed, so a pending change has to be worked out
    // first. Several setter calls between two reads count as one step.
    WorldMatrix();
    return poseVersion_;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) != rotation) InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) InvalidatePose();
}

Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 Object::Scale() const {
    return parent_ ? parent_->Scale() * scale_ : scale_;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn as long as rotations have unit length. Under a parent
    // turned 90 degrees, a world turn of 120 about the same axis leaves 30.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    const Vec3 offset = worldPoint - Position();
    if (axes == glm::mat3(1)) return offset;
    // A scale factor of 0 cannot be inverted, so `SetPosition` then puts the child at its parent's
    // origin. With a parent at x 10 and scale 2, world x 14 gives offset 4 and local x 2.
    return glm::determinant(axes) == 0 ? Vec3{0} : glm::inverse(axes) * offset;
}

void Object::LookAt(Vec3 target) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction));
}

}  // namespace engine
