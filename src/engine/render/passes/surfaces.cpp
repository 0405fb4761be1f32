/*
 * Draws meshes and loose triangles with shaders that are specialised from one source by
 * preprocessor switches and built when first needed. Begin keeps only pointers to the view and the
 * lighting, so it must come before any draw, and both must outlive the draws that follow. Each
 * draw passes through Prepare, which sets the blend, cull and depth state and the uniforms common
 * to all shaders; the drawing method then adds the transforms and any palette and issues the
 * geometry. Colours leave the shaders premultiplied by alpha.
 */
#include "engine/render/passes/surfaces.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Bits that together form the key of a shader in shaders_. Their order must match kFeatureNames,
// because Defines names bit n by entry n.
enum Feature : unsigned {
    kLit = 1,
    kTextured = 2,
    kCutout = 4,
    kSkinned = 8,
    kPalette = 16,
    kSilhouette = 32
};
constexpr const char* kFeatureNames[] = {"LIT", "TEXTURED", "CUTOUT", "SKINNED", "PALETTE", "SILHOUETTE"};

// With covers at 0 the alpha comes out as 0 while the colour stays, so premultiplied blending adds
// the surface to what is behind it. Textured variants hand the haze on separately: multiplied into
// shade, it would take on the picture's colours.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 joints;
layout(location = 5) in float otherWeight;
layout(location = 6) in float paletteSlot;
uniform mat4 worldToClip;
uniform mat4 transforms[TRANSFORMS];
uniform vec4 palette[PALETTE_SIZE];
uniform vec4 tint, sun, skyLight, groundLight, haze;
uniform vec3 eye, towardsSun;
uniform float hazeDistance, covers;
out vec4 shade;
#if TEXTURED
out vec2 texel;
out vec3 hazeLight;
#endif

void main() {
#if SKINNED
    mat4 model = transforms[int(joints.x)] * (1.0 - otherWeight) + transforms[int(joints.y)] * otherWeight;
#else
    mat4 model = transforms[0];
#endif
    vec4 world = model * vec4(position, 1.0);
    gl_Position = worldToClip * world;
#if !SILHOUETTE
    vec4 base = tint * color;
#if PALETTE
    base *= palette[int(paletteSlot)];
#endif
    vec3 toEye = eye - world.xyz;
#if LIT
    // The cofactors keep normals true under uneven scales; the sign undoes a mirror.
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 n = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal);
    if (dot(cross(x, y), z) < 0.0) n = -n;
    vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) + sun.rgb * max(dot(n, towardsSun), 0.0);
#if SKINNED
    // A little light round the edges lifts figures off the grass.
    float rim = 1.0 - max(dot(n, normalize(toEye)), 0.0);
    light += skyLight.rgb * 0.3 * rim * rim * rim;
#endif
    base.rgb *= light;
#endif
    float hidden = haze.a * min(length(toEye) / hazeDistance, 1.0);
    shade = vec4(base.rgb * (1.0 - hidden), covers) * base.a;
#if TEXTURED
    texel = uv;
    hazeLight = haze.rgb * hidden * shade.a;
#else
    shade.rgb += haze.rgb * hidden * shade.a;
#endif
#endif
}
)";

// The sampled colour is premultiplied, so dividing by its alpha gives a cutout's surviving pixels
// their full colour and makes them opaque. Haze is scaled by the sampled alpha, or it would show
// in the clear parts of a picture.
constexpr const char* kFragmentSource = R"(
in vec4 shade;
#if TEXTURED
in vec2 texel;
in vec3 hazeLight;
uniform sampler2D picture;
#endif
uniform vec4 tint;
out vec4 pixel;

void main() {
#if SILHOUETTE
    pixel = vec4(tint.rgb * tint.a, tint.a);
#elif TEXTURED
    vec4 sampled = texture(picture, texel);
#if CUTOUT
    if (sampled.a < 0.5) discard;
    sampled /= sampled.a;
#endif
    pixel = sampled * shade + vec4(hazeLight * sampled.a, 0.0);
#else
    pixel = shade;
#endif
}
)";

// Every feature is defined as 0 or 1, so that each #if in the sources finds a value: features of 3
// give LIT 1, TEXTURED 1 and 0 for the rest. Without skinning the transform array shrinks to one
// entry.
std::string Defines(unsigned features) {
    std::string defines =
        fmt::format("#define TRANSFORMS {}\n#define PALETTE_SIZE {}\n",
                    features & kSkinned ? SkinnedMeshRenderer::kMaxJoints : 1, MeshRenderer::kPaletteSize);
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit)
        defines += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    return defines;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void Surfaces::Begin(const View& view, const Lighting& lighting) {
    view_ = &view;
    lighting_ = &lighting;
}

// Leaves the shader in use and returns it, so that the caller can set the remaining uniforms.
// `afterwards` acts on points already in the world, just before the projection.
gpu::Shader& Surfaces::Prepare(const Material& material, unsigned features, const Mat4& afterwards) {
    Switch(GL_BLEND, material.IsBlended());
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_DEPTH_TEST, !material.onTop);
    // Blended surfaces are tested against the depth buffer but do not write to it, so they cannot
    // hide what is drawn after them.
    glDepthMask(!material.IsBlended());

    if (material.lit) features |= kLit;
    if (material.texture) {
        features |= material.blend == Blend::Cutout ? kTextured | kCutout : kTextured;
        material.texture->Bind();
    }
    // Looking first spares building the source strings on every draw; they are needed once for
    // each set of features.
    if (!shaders_.contains(features)) {
        const std::string defines = Defines(features);
        shaders_.try_emplace(features, defines + kVertexSource, defines + kFragmentSource);
    }
    gpu::Shader& shader = shaders_.at(features);
    shader.Use();
    shader.Set("worldToClip", view_->worldToClip * afterwards);
    shader.Set("eye", view_->eye);
    shader.Set("tint", material.color);
    shader.Set("covers", material.blend == Blend::Additive ? 0.f : 1.f);
    shader.Set("haze", material.fogged ? lighting_->haze : kClear);
    shader.Set("hazeDistance", lighting_->hazeDistance);
    shader.Set("towardsSun", Normalized(lighting_->towardsSun));
    shader.Set("sun", lighting_->sun);
    shader.Set("skyLight", lighting_->skyLight);
    shader.Set("groundLight", lighting_->groundLight);
    return shader;
}

void Surfaces::DrawPosed(gpu::Shader& shader, const PosedMesh& mesh) {
    shader.Set("transforms", mesh.transforms);
    // A mirroring transform reverses the winding of the triangles, so the front face is switched
    // with it; otherwise culling would remove the wrong side. Only the first transform is asked,
    // even for a skinned mesh.
    glFrontFace(Mirrors(mesh.transforms.front()) ? GL_CCW : GL_CW);
    mesh.renderer->mesh->Uploaded().Draw();
}

void Surfaces::Draw(const PosedMesh& mesh) {
    const std::vector<Color>& given = mesh.renderer->palette;
    const unsigned features = (mesh.skinned ? kSkinned : 0u) | (given.empty() ? 0u : kPalette);
    const float width = mesh.renderer->mesh->Extent().Size().x * glm::length(Vec3(mesh.transforms[0][0]));
    const float growth = view_->Enlargement(mesh.centre, width, mesh.renderer->smallestShare);
    // Scales about the mesh's centre instead of the world's origin. With the centre at x = 10 and
    // a growth of 2 the shift is -10, so 10 stays at 10 while 11 moves to 12.
    const Mat4 enlarge = Compose(mesh.centre * (1 - growth), kUnrotated, Vec3{growth});
    gpu::Shader& shader = Prepare(mesh.renderer->material, features, enlarge);
    if (!given.empty()) {
        std::array<Color, MeshRenderer::kPaletteSize> palette;
        // A palette longer than the shader's array is cut to fit.
        std::copy_n(given.begin(), std::min(given.size(), palette.size()), palette.begin());
        shader.Set("palette", palette);
    }
    DrawPosed(shader, mesh);
}

void Surfaces::DrawSilhouette(const PosedMesh& mesh, Color color, const Mat4& afterwards) {
    Material material = Material::Overlay(color);
    // The sidedness is carried over so that culling keeps the same triangles as in the mesh's
    // ordinary draw.
    material.doubleSided = mesh.renderer->material.doubleSided;
    DrawPosed(Prepare(material, kSilhouette | (mesh.skinned ? kSkinned : 0u), afterwards), mesh);
}

void Surfaces::Draw(const Triangles& triangles, const Material& material) {
    if (triangles.indices.empty()) return;
    Prepare(material, 0, Mat4{1}).Set("transforms", Mat4{1});
    // The mesh drawn before may have been mirrored and left the other winding behind. The single
    // stream geometry is refilled by each call, so it is drawn at once.
    glFrontFace(GL_CW);
    stream_->Upload(triangles.vertices, triangles.indices);
    stream_->Draw();
}

}  // namespace engine
