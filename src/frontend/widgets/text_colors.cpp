/*
 * Colours texts and meshes, either from the number a text holds or with a fixed colour.
 */
#include "frontend/widgets/text_colors.h"

#include "engine/base/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"

namespace {

engine::Color PercentageColor(int percent) {
    if (percent > 90) return {0.05f, 0.5f, 0.05f};
    if (percent > 85) return engine::Color{1, 1.92f, 0.016f, 2} * engine::Color{0.55f, 0.55f, 0.55f, 0.55f};
    if (percent > 80) return {1, 0.54f, 0.1f};
    if (percent > 70) return {1, 0.84f, 0.1f};
    // 15 gives 0.5 and 50 gives 1, so lower numbers come out darker.
    const float strength = (static_cast<float>(percent) + 20) / 70;
    return {strength, 0, 0, strength};
}

}  // namespace

void SetColorPercentage::OnUpdate() {
    if (--wait > 0) return;
    // Runs once, even if the text holds no number; later changes to the text are not recoloured.
    SetEnabled(false);
    const std::string_view text = txt->text;
    // "86%" is cut to "86". If nothing but percent signs is found, npos + 1 wraps to 0 and the
    // parser gets an empty string.
    if (const auto percent = engine::ParseInt(text.substr(0, text.find_last_not_of('%') + 1)))
        txt->color = PercentageColor(*percent);
}

void SetTextColour::Trigger() {
    TintRenderer(Self(), textColour);
}

void TintRenderer(engine::Object& object, engine::Color color) {
    if (auto* text = object.Get<engine::Text3D>())
        text->color = color;
    else if (auto* mesh = object.Get<engine::MeshRenderer>())
        mesh->material.color = color;
}
