#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A node of the scene tree: a name, a pose, components and children. The tree owns it; hold a `Ref`.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    ~Object() override;

    // The tree.

    Object& AddChild(std::string childName, Vec3 localPosition = Vec3{0});
    /// For a top-level object, the scene's root.
    Object* Parent() const { return parent_; }
    /// In order. Copy the list before a loop that destroys or re-parents children.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    /// The first descendant of that name, depth first, active or not.
    Object* Find(std::string_view descendantName) const;
    bool IsWithin(const Object& ancestor) const;

    /// Becomes the last child of `parent`, keeping its local pose.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Last among its siblings, which for a widget is on top.
    void MoveToFront();
    /// Takes this subtree out of the scene, so that it outlasts scene changes.
    void KeepAcrossScenes();

    /// Copies the subtree, with references inside it pointing at the copies, and creates its components.
    /// The copy is active exactly when this object is. By default it goes under the same parent.
    Object& Copy(Object* parent = nullptr) const;

    /// Leaves the tree and stops running at once, and handles to it read empty. The memory lasts until the
    /// frame ends, so a component may destroy its own object.
    void Destroy();
    void DestroyChildren();

    /// Active itself, under active ancestors only.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    // Components.

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(
            Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), kTraits<T>));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component of that type or one derived from it, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, /*descend=*/false);
        return found;
    }

    /// Searches this object and its descendants, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found, /*descend=*/true);
        return found;
    }

    /// Searches this object and then its ancestors.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParent<T>();
    }

    // The pose, relative to the parent.

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    /// A negative factor mirrors the subtree.
    void SetLocalScale(Vec3 scale);

    // The pose in the world.

    Vec3 Position() const { return WorldMatrix()[3]; }
    /// The rotations from the root down; mirroring plays no part in it.
    Quat Rotation() const;
    /// The scales from the root down, multiplied axis by axis.
    Vec3 Scale() const;
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Moves along its own axes, in world units.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(rotation_ * turn)); }
    /// Points its forward axis at `target`; stays as it is when it stands on it.
    void LookAt(Vec3 target);

    /// Changes whenever the world pose may have, for those who cache something derived from it.
    unsigned PoseVersion() const;

private:
    friend class World;

    explicit Object(std::string objectName);
    Object(const Object& original);

    template <class T>
    static std::unique_ptr<Component> CopyComponent(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(original));
        return nullptr;
    }

    // A hook that `T` does not override is still a member of `Component`; those calls are never scheduled.
    template <class T>
    static constexpr Component::Traits kTraits{
        &CopyComponent<T>,
        !requires {requires std::same_as<decltype(&T::OnPhysicsStep), void (Component::*)()>;
}, !requires {
    requires std::same_as<decltype(&T::OnUpdate), void (Component::*)()>;
}
, !requires {
    requires std::same_as<decltype(&T::OnLateUpdate), void (Component::*)()>;
}
};  // namespace engine

template <class T>
void Collect(std::vector<T*>& found, bool descend) const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    if (!descend) return;
    for (const Object* child : children_) child->Collect(found, descend);
}

Component& Attach(std::unique_ptr<Component> component, const Component::Traits& traits);
Object& Adopt(std::unique_ptr<Object> child);
std::unique_ptr<Object> Detach();
std::unique_ptr<Object> CloneSubtree() const;
void MarkCopying(bool copying) const;
void PropagateActive(std::vector<Ref<Component>>& affected);
void RefreshActive();
void Retire();
void ExpireSubtree();
void InvalidatePose();

Object* parent_ = nullptr;
std::vector<Object*> children_;
std::vector<std::unique_ptr<Object>> ownedChildren_;
std::vector<std::unique_ptr<Component>> components_;
bool activeSelf_ = true;
bool active_ = true;
bool destroyed_ = false;

Vec3 position_{0};
Quat rotation_{1, 0, 0, 0};
Vec3 scale_{1};
mutable Mat4 world_{1};
mutable bool worldStale_ = true;
mutable unsigned poseVersion_ = 0;
}
;

}  // namespace engine
