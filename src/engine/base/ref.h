#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

class Entity;

namespace detail {

/// What all handles to one entity share.
struct Anchor {
    Entity* entity = nullptr;
    /// Set only while a subtree is being copied: the anchor of this entity's copy.
    std::shared_ptr<Anchor> copy;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// Something a `Ref` can point at and that can own callbacks: objects, components, service clients.
class Entity {
public:
    Entity();
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Wraps `callback` so that it does nothing once this entity is gone. Use it for every service answer:
    ///     http.Get(url, Guard([this](const Response& response) { ... }));
    template <class Callback>
    auto Guard(Callback callback) const {
        return [anchor = anchor_, callback = std::move(callback)](auto&&... arguments) mutable {
            if (anchor->entity) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire() { anchor_->entity = nullptr; }
    /// From this call until `EndCopy`, a copied handle to this entity points at the entity's copy.
    void BeginCopy() const { anchor_->copy = std::make_shared<detail::Anchor>(); }
    void EndCopy() const { anchor_->copy.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<detail::Anchor> anchor_;
};

/// A handle that reads empty once its target is gone. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? static_cast<const Entity*>(target)->anchor_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : Ref(other.Get()) {}

    Ref(const Ref& other)
        : anchor_(other.anchor_ && other.anchor_->copy ? other.anchor_->copy : other.anchor_) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    explicit operator bool() const { return anchor_ && anchor_->entity; }
    T* Get() const { return anchor_ ? static_cast<T*>(anchor_->entity) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::ThrowEmptyRef(typeid(T));
        return *Get();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
