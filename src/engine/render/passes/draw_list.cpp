/*
 * Collects what a frame has to draw and works out what a camera can see of it. Gather walks down
 * the tree, an object's own components before its children, and Add files them by kind; meshes are
 * posed at once into matrices and a bounding sphere. View turns a camera into side planes and size
 * measures to hold against such spheres.
 */
#include "engine/render/passes/draw_list.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/quality.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

float LargestScale(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

PosedMesh Pose(const MeshRenderer& renderer) {
    const Mat4& world = renderer.Self().WorldMatrix();
    const Bounds& extent = renderer.mesh->Extent();
    // The radius is half the box's diagonal times the largest stretch: a box of 2 by 2 by 1 scaled
    // by 2 gives 1.5 * 2 = 3.
    PosedMesh posed{&renderer,
                    {world},
                    false,
                    world * Vec4(extent.Centre(), 1),
                    glm::length(extent.Size()) / 2 * LargestScale(world)};

    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!skinned || skinned->Joints().empty()) return posed;
    posed.skinned = true;
    posed.transforms.clear();
    Vec3 sum{0};
    for (const auto& joint : skinned->Joints()) {
        const Mat4& jointWorld = joint.object ? joint.object->WorldMatrix() : world;
        // While joint and renderer stand as they did at Bind, this product is simply the
        // renderer's world matrix.
        posed.transforms.push_back(jointWorld * joint.fromMesh);
        sum += Vec3(jointWorld[3]);
    }
    // Limbs reach further in motion than in the modelled pose.
    constexpr float kReach = 1.5f;
    posed.centre = sum / static_cast<float>(posed.transforms.size());
    posed.radius *= kReach;
    return posed;
}

}  // namespace

void DrawList::Gather(const Object& object) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) Add(*component);
    }
    for (const Object* child : object.Children()) Gather(*child);
}

void DrawList::Add(const Component& component) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
        if (renderer->mesh && Quality::Level() >= renderer->lowestQuality) meshes.push_back(Pose(*renderer));
    } else if (const auto* text = dynamic_cast<const Text3D*>(&component)) {
        texts.push_back(text);
    } else if (const auto* ribbon = dynamic_cast<const Ribbon*>(&component)) {
        ribbons.push_back(ribbon);
    } else if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
        // Keeps the cameras sorted by `order`; equal ones stay as they were met.
        cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    } else if (const auto* light = dynamic_cast<const Lighting*>(&component)) {
        lighting = light;
    }
}

View::View(const Camera& camera, PixelSize window)
    : eye(camera.Self().Position()),
      rotation(camera.Self().Rotation()),
      projection(camera.Projection(window)),
      worldToClip(projection * camera.View()) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 4; ++side) {
        // Sides 0 to 3 are w - x, w + x, w - y and w + y, each positive inside the view. Near and
        // far are not tested.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
        sides_[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(sides_, [&](Vec4 side) { return glm::dot(side, Vec4(centre, 1)) > -radius; });
}

float View::Enlargement(Vec3 centre, float size, float share) const {
    return size > 0 ? std::max(1.f, share / ApparentSize(centre, size)) : 1;
}

float View::ApparentSize(Vec3 centre, float size) const {
    // Holding the distance to at least `size` keeps the share finite when the eye is inside. With
    // projection[1][1] at 1, a size of 2 at distance 10 fills 0.1.
    return size * projection[1][1] / 2 / std::max(glm::distance(centre, eye), size);
}

}  // namespace engine
