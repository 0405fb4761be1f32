/*
 * Moves a selection through a list of items and presses the chosen one. Each update eases the
 * scales towards their targets, then handles Confirm, then movement, so a press acts on the item
 * selected before that frame's move.
 */
#include "frontend/navigation/menu_select.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/navigation/trigger_script.h"
#include "frontend/pause/puse.h"

using engine::Input;

int MenuSelect::Mod(float a, float b) {
    // Mod(-1, 4) is -1 - (-1 * 4) = 3, so stepping back from the first of four items lands on the
    // last.
    return b == 0 ? 0 : static_cast<int>(a - std::floor(a / b) * b);
}

void MenuSelect::OnStart() {
    for (const auto& item : items) scaleSizeStart_.push_back(item->LocalScale());
    scaleSize_ = scaleSizeStart_;
    for (int i = 0; i < std::ssize(items); ++i) SetShowHideScale(i);
}

void MenuSelect::OnUpdate() {
    if (items.empty()) return;
    // Halves the gap each frame: from 1 towards 1.35 the scale goes to 1.175, then 1.2625.
    EaseScales(0.5f);
    if (Input::Button("Confirm").up) PressSelected();
    ReadMovement();
}

void MenuSelect::SetShowHideScale(int index) {
    const bool selected = index == indexValue;
    // Always worked out from the starting scale, so repeated selection doesn't compound the
    // growth.
    scaleSize_[index] = scaleSizeStart_[index] * (selected ? scaleAmount : 1);
    if (useBackgroundPlaneColour) {
        items[index]->Child(0).Require<engine::MeshRenderer>().material = onOffMaterials[selected];
    }
    if (index < std::ssize(itemContext) && itemContext[index]) itemContext[index]->SetActive(selected);
}

void MenuSelect::EaseScales(float factor) {
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->SetLocalScale(engine::Lerp(items[i]->LocalScale(), scaleSize_[i], factor));
    }
}

void MenuSelect::PressSelected() {
    const engine::Object& item = *items.at(indexValue);
    // An item may carry several of these, and each one it has is fired.
    if (auto* verb = item.Get<OnClickGoScene>()) verb->Trigger();
    if (auto* pause = item.Get<Puse>()) pause->ButtonPressed();
    TriggerScript::FireAll(item);
}

// The first push moves at once, a held one repeats, and letting go re-arms it.
void MenuSelect::ReadMovement() {
    const float stick = Input::Axis("Vertical"), pad = Input::Axis("Dpad_V");
    if (stick == 0 && pad == 0) {
        untilRepeat_ = 0;
    } else if (untilRepeat_ > 0) {
        untilRepeat_ -= engine::Time::Delta();
    } else {
        // Pushing up goes to the lower index.
        Move(stick > 0 || pad > 0 ? -1 : 1);
        untilRepeat_ = kRepeatSeconds;
    }
}

void MenuSelect::Move(int step) {
    indexValue = Mod(indexValue + step, items.size());
    if (!items[indexValue]->IsActiveSelf()) indexValue = Mod(indexValue + step, items.size());
    for (int i = 0; i < std::ssize(items); ++i) SetShowHideScale(i);
    EaseScales(0.1f);
}
