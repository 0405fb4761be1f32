#pragma once

#include <string>

#include "art/figures/figure.h"
#include "data/cricketer.h"
#include "engine/base/strings.h"
#include "engine/render/text_3d.h"

/// Writes a cricketer's name and number on whichever of the two labels a figure has, and gives it his face.
inline void LetterShirt(const engine::Ref<engine::Text3D>& name, const engine::Ref<engine::Text3D>& number,
                        const Cricketer& cricketer) {
    if (name) name->text = engine::ToUpper(cricketer.PrefName());
    if (number) number->text = std::to_string(cricketer.kitNumber);
    if (auto* figure = name ? name->Self().GetInParent<art::Figure>() : nullptr)
        figure->playerId = cricketer.id;
}
