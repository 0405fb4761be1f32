/*
 * Turns the laid-out widgets into one triangle list a frame and draws it in batches. Draw lays out
 * a Screen, animates the buttons, paints into the list, uploads it once and submits the batches in
 * order, each with its own shader, texture, blending and scissor. The sprite cache outlives the
 * frame, and Draw may have to empty and refill it before anything is uploaded.
 */
#include "engine/ui/widget_renderer.h"

#include <GLES3/gl3.h>

#include "engine/input/input.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/shader.h"
#include "engine/ui/paint/widget_painter.h"
#include "engine/ui/widget_input.h"

namespace engine {
namespace {

// Window pixels count down from the top left while clip space points up, hence the -2: in an 800
// by 600 window (0, 0) lands on (-1, 1) and (800, 600) on (1, -1).
constexpr char kVertexShader[] = R"(
uniform vec2 windowSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4((position / windowSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr char kTexturedShader[] = R"(
uniform sampler2D sprites;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(sprites, uv) * color; })";

constexpr char kFlatShader[] = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

void AnimateButtons(const Screen& screen) {
    const Pointer pointer = Input::RawPointer();
    const PlacedWidget* pointedAt = screen.HitAt(pointer.position);
    for (const PlacedWidget& widget : screen.Widgets()) {
        if (!widget.button) continue;
        // The second flag below needs the pointer over the button it went down on, so sliding off
        // drops it and sliding back restores it.
        const bool isUnderPointer = &widget == pointedAt;
        widget.button->Animate(isUnderPointer && !pointer.held,
                               isUnderPointer && widget.button == HeldButton());
    }
}

void Scissor(const Area& clip, PixelSize target) {
    // OpenGL counts rows from the bottom: a clip over rows 100 to 250 of a 720-pixel target starts
    // at 470 and is 150 high. Rounding the edges, not the size, lets neighbouring clips share an
    // edge.
    const PixelSize from = glm::round(clip.min), to = glm::round(clip.max);
    glScissor(from.x, target.y - to.y, to.x - from.x, to.y - from.y);
}

}  // namespace

struct WidgetRenderer::Resources {
    using Vertex = TriangleList::Vertex;

    SpriteCache sprites;
    TriangleList list;
    gpu::Shader textured{kVertexShader, kTexturedShader};
    gpu::Shader flat{kVertexShader, kFlatShader};
    gpu::Geometry geometry{sizeof(Vertex),
                           {{2, offsetof(Vertex, position)},
                            {2, offsetof(Vertex, uv)},
                            {4, offsetof(Vertex, premultiplied), gpu::Attribute::Type::UnitByte}}};

    void Paint(const Screen& screen) {
        // Draw may paint twice in a frame, and the second pass must not add to the first.
        list.Clear();
        PaintScreen(screen, sprites, list);
    }

    void Submit(const TriangleList::Batch& batch, PixelSize target) {
        const TriangleList::Surface& surface = batch.surface;
        (surface.isTextured ? textured : flat).Use();
        if (surface.texture)
            surface.texture->Bind();
        else if (surface.isTextured)
            sprites.BindAtlas();
        (surface.isOpaque ? glDisable : glEnable)(GL_BLEND);
        Scissor(batch.clip, target);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
};

WidgetRenderer::WidgetRenderer() : resources_(std::make_unique<Resources>()) {}

// Defined where Resources is complete, since the unique_ptr has to delete one.
WidgetRenderer::~WidgetRenderer() = default;

void WidgetRenderer::Draw(PixelSize target) {
    Resources& resources = *resources_;
    const Screen screen(target, Screen::Purpose::Drawing);
    AnimateButtons(screen);
    resources.Paint(screen);
    // Triangles from the first pass refer to sprites that Clear drops, so the whole list is
    // painted again, at most once a frame.
    if (resources.sprites.IsFull()) {
        resources.sprites.Clear();
        resources.Paint(screen);
    }
    resources.sprites.EndFrame();
    if (resources.list.batches.empty()) return;

    glViewport(0, 0, target.x, target.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (gpu::Shader* shader : {&resources.textured, &resources.flat}) {
        shader->Use();
        shader->Set("windowSize", Vec2(target));
    }
    resources.geometry.Upload(resources.list.vertices, resources.list.indices);
    for (const TriangleList::Batch& batch : resources.list.batches) resources.Submit(batch, target);
    glDisable(GL_SCISSOR_TEST);
    // An opaque last batch would have left blending off.
    glEnable(GL_BLEND);
}

}  // namespace engine
