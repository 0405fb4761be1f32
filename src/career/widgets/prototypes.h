#pragma once

#include <string>

#include "engine/scene/object.h"

namespace QN {

/// A shown copy of a hidden template, beside it.
template <class T>
T& AddCopy(const T& prototype, std::string name) {
    engine::Object& copy = prototype.Self().Copy();
    copy.name = std::move(name);
    copy.SetActive(true);
    return copy.Require<T>();
}

/// Destroys everything beside the template.
inline void RemoveCopies(const engine::Component& prototype) {
    for (engine::Object* sibling : std::vector(prototype.Self().Parent()->Children())) {
        if (sibling != &prototype.Self()) sibling->Destroy();
    }
}

}  // namespace QN
