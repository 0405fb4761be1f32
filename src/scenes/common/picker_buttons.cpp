/*
 * Swaps a button's usual dimming for a padlock. A small component watches the button and, once it
 * is not interactable, greys it and shows the mark.
 */
#include "scenes/common/picker_buttons.h"

namespace scenes {
namespace {

class Padlock : public engine::Component {
public:
    engine::Ref<engine::Object> mark;

    void OnLateUpdate() override {
        const art::Node button(Self().Require<engine::Button>());
        if (button->interactable) return;
        mark->SetActive(true);
        button.Tint(art::kPanel).Ink(art::kMuted);
        // The work is done once, so the watching stops; unlocking the button later does not bring
        // its colours back.
        SetEnabled(false);
    }
};

}  // namespace

void ShowWhenLocked(engine::Object& button) {
    art::Ensure<engine::Button>(button).dimsWhenDisabled = false;
    button.Add<Padlock>().mark = art::Icon(button, art::icon::kLock, 18, art::kMuted).Hidden();
}

}  // namespace scenes
