/*
 * Finds a named descendant for callers such as Node::Part, which need a reference, so a missing
 * name throws.
 */
#include "art/ui/node.h"

#include <fmt/core.h>

#include <stdexcept>

namespace art {

engine::Object& Descendant(const engine::Object& object, std::string_view name) {
    if (engine::Object* found = object.Find(name)) return *found;
    throw std::runtime_error(fmt::format("The widget {} has no part named {}", object.name, name));
}

}  // namespace art
