#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"

/// Colours a text such as "86%" by its number, a few frames in, when others have had time to write it.
class SetColorPercentage : public engine::Component {
public:
    engine::Ref<engine::Text> txt;
    int wait = 3;  ///< frames

    void OnUpdate() override;
};

/// Colours its object's 3D text or mesh.
class SetTextColour : public engine::Component {
public:
    engine::Color textColour;

    void OnStart() override { Trigger(); }
    void Trigger() override;
};

/// Gives the object's 3D text, or else its mesh, that colour.
void TintRenderer(engine::Object& object, engine::Color color);
