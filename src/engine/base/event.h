#pragma once

#include <functional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

/// Calls its listeners in the order they subscribed. A subscription ends with its owner.
template <class... Arguments>
class Event {
public:
    void Subscribe(Entity& owner, std::function<void(Arguments...)> listener) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
        listeners_.push_back({owner, std::move(listener), nextId_++});
    }

    /// Prefer this form inside a template object: the copy's event then calls the copy's component.
    template <class Owner, class Base>
    void Subscribe(Owner& owner, void (Base::*method)(Arguments...)) {
        Subscribe(owner, [target = Ref<Owner>(owner), method](Arguments... a) { (*target.*method)(a...); });
    }

    void Unsubscribe(const Entity& owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.owner == &owner; });
    }

    void Clear() { listeners_.clear(); }

    /// Listeners may subscribe and unsubscribe meanwhile; one that throws is logged and the rest still run.
    void Raise(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner && Holds(listener.id)) Shielded([&] { listener.call(arguments...); });
        }
    }

private:
    struct Listener {
        Ref<Entity> owner;
        std::function<void(Arguments...)> call;
        unsigned id;
    };

    bool Holds(unsigned id) const {
        for (const Listener& listener : listeners_) {
            if (listener.id == id) return true;
        }
        return false;
    }

    std::vector<Listener> listeners_;
    unsigned nextId_ = 0;
};

}  // namespace engine
