/*
 * Ties each Entity to the anchor its handles share: construction points the anchor at the entity
 * and destruction empties it.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void detail::ThrowEmptyRef(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("followed an empty reference to ") +
                           (name ? name.get() : type.name()));
}

Entity::Entity() : anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->entity = this;
}

// During a subtree copy this takes the anchor prepared by BeginCopy, so handles copied earlier
// already lead here.
Entity::Entity(const Entity& original)
    : anchor_(original.anchor_->copy ? original.anchor_->copy : std::make_shared<detail::Anchor>()) {
    anchor_->entity = this;
}

Entity::~Entity() {
    Expire();
}

}  // namespace engine
