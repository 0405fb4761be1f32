#include "engine/render/passes/shadows.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/mesh_builder.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

constexpr float kShadowHeight = 0.03f;  ///< clear of the pitch and its markings
constexpr float kLowestLight = 0.2f;    ///< sine of the elevation; keeps shadows finite
/// Shares of the view's height below which a caster gets no outline on Low, and only one on High.
constexpr float kOutlineSize = 0.1f;
constexpr float kSoftSize = 0.12f;
constexpr float kSunSpread = 0.03f;
constexpr int kSoftLayers = 3;

/// Flattens the world onto the ground along the light.
Mat4 Squash(Vec3 towardsLight) {
    const Vec3 light = Normalized(towardsLight);
    Mat4 squash{1};
    squash[1] = Vec4(-Flat(light) / std::max(light.y, kLowestLight), 0);
    squash[3].y = kShadowHeight;
    return squash;
}

/// Several slightly different suns blur a shadow the more, the further it falls from the feet.
std::vector<Vec3> SoftLights(const Lighting& lighting) {
    if (!lighting.floodlights.empty()) return lighting.floodlights;
    std::vector<Vec3> lights;
    for (int layer = 0; layer < kSoftLayers; ++layer)
        lights.push_back(Normalized(lighting.towardsSun) + Heading(360.f * layer / kSoftLayers) * kSunSpread);
    return lights;
}

/// The dimness right under a figure, which keeps it on the ground however small it is.
void AddContactPatch(MeshBuilder& patches, const PosedMesh& figure, Color shadow) {
    constexpr float kRadius = 0.7f;
    const Vec3 centre{figure.centre.x, kShadowHeight, figure.centre.z};
    patches.Edited(
        [&] { patches.Disc(centre, kRadius, 10); },
        [&](Vertex& vertex) { vertex.color = vertex.position == centre ? shadow : shadow.WithAlpha(0); });
}

}  // namespace

void DrawShadows(Surfaces& surfaces, const View& view, const Lighting& lighting, const DrawList& list) {
    const Mat4 alongSun = Squash(lighting.towardsSun);
    MeshBuilder patches;
    std::vector<const PosedMesh*> sharp, soft;
    for (const PosedMesh& mesh : list.meshes) {
        if (!mesh.renderer->castsShadow || !view.Sees(alongSun * Vec4(mesh.centre, 1), mesh.radius * 2))
            continue;
        if (mesh.skinned) AddContactPatch(patches, mesh, lighting.shadow);
        const float size = view.ApparentSize(mesh.centre, mesh.radius * 2);
        if (Quality::Level() >= Quality::kHigh && size > kSoftSize) {
            soft.push_back(&mesh);
        } else if (Quality::Level() >= Quality::kMedium || size > kOutlineSize) {
            sharp.push_back(&mesh);
        }
    }
    surfaces.Draw(patches.Take(), Material::Overlay(kWhite));

    // The stencil lets each layer darken a pixel once, however many limbs overlap there.
    GLint layer = 0;
    const auto drawLayer = [&](const auto& casters, const Mat4& squash, float darkness) {
        glStencilFunc(GL_NOTEQUAL, ++layer, 0xff);
        for (const PosedMesh* mesh : casters)
            surfaces.DrawSilhouette(*mesh, lighting.shadow.WithAlpha(darkness), squash);
    };
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawLayer(sharp, alongSun, lighting.shadow.a);
    const std::vector<Vec3> lights = SoftLights(lighting);
    const float layers = lighting.floodlights.empty() ? kSoftLayers : 1.5f;
    for (const Vec3 light : lights)
        drawLayer(soft, Squash(light), 1 - std::pow(1 - lighting.shadow.a, 1 / layers));
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
