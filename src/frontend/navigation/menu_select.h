#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

/// Walks a menu's items with keys or a gamepad, and presses the selected one.
class MenuSelect : public engine::Component {
public:
    int indexValue = 0;
    std::vector<engine::Ref<engine::Object>> items;
    /// One for each item, or none: shown only while its item is selected.
    std::vector<engine::Ref<engine::Object>> itemContext;
    float scaleAmount = 1.35f;
    bool useBackgroundPlaneColour = false;
    /// For the mesh of each item's first child: unselected, selected.
    std::array<engine::Material, 2> onOffMaterials;

    /// The remainder that takes the sign of `b`, so that counting down wraps round.
    static int Mod(float a, float b);

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float kRepeatSeconds = 0.7f;

    void SetShowHideScale(int index);
    void EaseScales(float factor);
    void PressSelected();
    void ReadMovement();
    void Move(int step);

    std::vector<engine::Vec3> scaleSizeStart_;
    std::vector<engine::Vec3> scaleSize_;
    float untilRepeat_ = 0;
};
