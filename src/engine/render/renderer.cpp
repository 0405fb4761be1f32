/*
 * Renders a frame: the world once for each camera of the top scene, then the widgets over the
 * whole surface. Draw raises onBeforeDraw, serves a waiting photograph by rendering into an
 * off-screen framebuffer, and draws to the window last, so that the stored size and statistics end
 * up describing the window's frame. DrawInto is the path both share, and sets the blending and
 * depth rules that the passes rely on. Capture reads from whichever framebuffer is bound, at the
 * size of the latest DrawInto.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include "engine/render/before_draw.h"
#include "engine/render/passes/letters.h"
#include "engine/render/passes/multisampling.h"
#include "engine/render/passes/shadows.h"
#include "engine/render/passes/shapes.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget_renderer.h"

namespace engine {
namespace {

// Below 1, so that the far plane does not clip the dome.
constexpr float kSkyReach = 0.98f;  ///< of the camera's far plane

struct PhotographRequest {
    std::string file;
    PixelSize size;
};

// Holds one request at most: a second one made before the next frame replaces the first.
auto& photographRequest = PerRun<std::optional<PhotographRequest>>();

void Clear(Color color) {
    // glClear obeys the depth mask, which a blended draw may have left off. It also obeys the
    // scissor box, so after ConfineTo only that viewport is cleared.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Turns fractions of the window, measured from the top left, into pixels measured from the bottom
// left as OpenGL wants them. In a window of 800 by 600, a viewport at (0.5, 0) of size (0.5, 0.5)
// becomes 400 by 300 pixels at x = 400, bottom = 600 - 0 - 300 = 300.
void ConfineTo(Viewport viewport, PixelSize window) {
    const PixelSize size = glm::round(viewport.size * Vec2(window));
    const PixelSize topLeft = glm::round(viewport.topLeft * Vec2(window));
    const int bottom = window.y - topLeft.y - size.y;
    glViewport(topLeft.x, bottom, size.x, size.y);
    glScissor(topLeft.x, bottom, size.x, size.y);
    viewport == Viewport{} ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
}

/// Solid meshes come first, near ones before far ones so that hidden pixels are never shaded; blended ones
/// follow from far to near.
std::vector<const PosedMesh*> InDrawingOrder(const DrawList& list, const View& view) {
    std::vector<const PosedMesh*> meshes;
    for (const PosedMesh& mesh : list.meshes) {
        if (view.Sees(mesh.centre, mesh.radius)) meshes.push_back(&mesh);
    }
    // False sorts before true, which puts solid meshes first; the material's order then outranks
    // distance. Adding the radius sends large meshes back: ground 5 away with radius 100 counts as
    // 105 and follows a figure 20 away with radius 1, which counts as 21. Ties keep the list's
    // order.
    std::ranges::stable_sort(meshes, {}, [&](const PosedMesh* mesh) {
        const Material& material = mesh->renderer->material;
        const float distance = glm::distance(mesh->centre, view.eye);
        return std::tuple(material.IsBlended(), material.order,
                          material.IsBlended() ? -distance : distance + mesh->radius);
    });
    return meshes;
}

}  // namespace

// What the passes keep from frame to frame. plainLight stands in when the draw list brings no
// lighting.
struct Renderer::Passes {
    Surfaces surfaces;
    Letters letters;
    Multisampling multisampling;
    WidgetRenderer widgets;
    Lighting plainLight;

    Passes() { plainLight.haze = kClear; }

    void DrawWorld(const DrawList& list, PixelSize size, bool toWindow);
    void DrawView(const Camera& camera, const DrawList& list, PixelSize size);
};

void Renderer::Passes::DrawWorld(const DrawList& list, PixelSize size, bool toWindow) {
    if (Quality::Level() < Quality::kMedium) multisampling.Release();
    // Only the window is smoothed; a photograph goes straight into its own framebuffer. Begin is
    // asked last, once the other conditions hold, and when it returns false the frame is drawn
    // without smoothing.
    const bool smoothed = toWindow && Quality::Level() >= Quality::kMedium && !list.cameras.empty() &&
                          multisampling.Begin(size);
    ConfineTo({}, size);
    // Each camera clears just its own viewport. Unless the first one fills the surface, the rest
    // would keep old pixels, so everything is cleared beforehand.
    if (list.cameras.empty() || list.cameras.front()->viewport != Viewport{}) Clear(Camera().background);
    for (const Camera* camera : list.cameras) DrawView(*camera, list, size);
    ConfineTo({}, size);
    if (smoothed) multisampling.Resolve();
}

void Renderer::Passes::DrawView(const Camera& camera, const DrawList& list, PixelSize size) {
    const View view(camera, size);
    const Lighting& lighting = list.lighting ? *list.lighting : plainLight;
    ConfineTo(camera.viewport, size);
    Clear(camera.background);
    surfaces.Begin(view, lighting);

    const auto meshes = InDrawingOrder(list, view);
    // One iterator walks the sorted list through all the drawWhile calls, so each mesh is drawn
    // once and each call resumes where the last one stopped.
    auto next = meshes.begin();
    const auto drawWhile = [&](auto holds) {
        while (next != meshes.end() && holds((*next)->renderer->material)) surfaces.Draw(**next++);
    };
    drawWhile([](const Material& material) { return !material.IsBlended(); });
    // After the solid meshes, so that the depth test drops the sky's pixels behind them, and
    // before the blended ones, which need it as their background.
    if (list.lighting)
        surfaces.Draw(SkyShape(lighting, view.eye, camera.farPlane * kSkyReach),
                      {.lit = false, .fogged = false});
    // Blended meshes of negative order lie beneath the shadows and are darkened by them; the
    // others are blended over the shadows.
    drawWhile([](const Material& material) { return material.order < 0; });
    DrawShadows(surfaces, view, lighting, list);
    drawWhile([](const Material&) { return true; });
    for (const Ribbon* ribbon : list.ribbons) surfaces.Draw(RibbonShape(*ribbon, view), ribbon->material);
    letters.Draw(surfaces, view, list.texts);
    if (list.lighting && Quality::Level() >= Quality::kHigh) {
        Material lens = Material::Overlay(kWhite);
        lens.onTop = true;
        // Twice the near distance keeps the ring clear of the near plane, which would clip it.
        surfaces.Draw(VignetteShape(view, camera.nearPlane * 2), lens);
    }
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() {
    // The passes go first, so that their own GPU objects are given up before ReleaseAll turns to
    // the handles held elsewhere.
    passes_.reset();
    gpu::Handle::ReleaseAll();
}

void Renderer::Draw(PixelSize size) {
    onBeforeDraw.Raise();
    // The request is emptied before it is tried, so one that fails is not repeated every frame,
    // and the window is still drawn.
    if (const auto request = std::exchange(photographRequest, std::nullopt))
        Shielded([&] { Photograph(request->file, request->size); });
    DrawInto(0, size);
}

void Renderer::RequestPhotograph(std::string file, PixelSize size) {
    photographRequest = {std::move(file), size};
}

void Renderer::Photograph(const std::string& file, PixelSize size) {
    using Kind = gpu::Handle::Kind;
    gpu::Handle frame(Kind::Framebuffer), color(Kind::Renderbuffer), depth(Kind::Renderbuffer);
    const auto attach = [&](gpu::Handle& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    // Attachments go to the framebuffer that is bound, so this has to precede both calls of
    // attach.
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Id());
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The picture " + file + " is too large for this device");
    DrawInto(frame.Id(), size);
    SavePng(file);
}

void Renderer::DrawInto(unsigned framebuffer, PixelSize size) {
    // At least one pixel each way, so that a window of no size cannot lead to a division by zero
    // in the aspect.
    size_ = glm::max(size, 1);
    gpu::FrameStatistics() = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Suits premultiplied colours: the source is added whole and the background is weakened by the
    // source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    passes_->DrawWorld(DrawList(Scenes::Top()), size_, framebuffer == 0);

    // The widgets lie flat over the finished world, so they are drawn without depth test or
    // culling.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    passes_->widgets.Draw(size_);
    statistics_ = gpu::FrameStatistics();
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::Capture() const {
    Bitmap bottomUp(size_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.Bytes());
    Bitmap frame(size_);
    for (int y = 0; y < size_.y; ++y) {
        // OpenGL delivers the bottom row first: in a frame 600 high, row 0 comes from row 599.
        // Alpha is set to 1 because blending may leave other values in the frame, which would make
        // the picture see-through.
        for (int x = 0; x < size_.x; ++x) frame.Set(x, y, bottomUp.At(x, size_.y - 1 - y).WithAlpha(1));
    }
    return frame;
}

void Renderer::SavePng(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a failed write to light before the stream is tested.
    out << Capture().ToPng() << std::flush;
    if (!out) throw std::runtime_error("Cannot write the picture " + file);
}

}  // namespace engine
