/*
 * Stores each joint with the matrix from mesh space into that joint's space, as both stand when
 * Bind is called.
 */
#include "engine/render/mesh_renderer.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/scene/object.h"

namespace engine {

void SkinnedMeshRenderer::Bind(const std::vector<Object*>& joints) {
    if (joints.size() > kMaxJoints) {
        throw std::length_error(
            fmt::format("{} has {} joints; a mesh can have {}", Self().name, joints.size(), kMaxJoints));
    }
    // Reached only after the check, so a refused list leaves the old joints in place.
    joints_.clear();
    for (Object* joint : joints)
        joints_.push_back({joint, glm::inverse(joint->WorldMatrix()) * Self().WorldMatrix()});
}

}  // namespace engine
