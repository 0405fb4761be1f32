#pragma once

#include "engine/ui/image.h"

/// A picture of a cricketer in layers, so that it can wear any team's colours.
class UI_CharacterDesign : public engine::Component {
public:
    engine::Ref<engine::Image> hair, skin, shirtTop, shirtBottom, pantsAndArms;

    void Set(engine::Color kit1, engine::Color kit2, engine::Color skinColor, engine::Color hairColor) {
        skin->color = skinColor;
        shirtTop->color = shirtBottom->color = kit1;
        pantsAndArms->color = kit2;
        hair->color = hairColor;
    }
};
