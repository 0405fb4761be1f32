/*
 * Fills a popup's texts from its opening parameters and records whether its button closed it; a
 * variant turns a spinner.
 */
#include "career/menus/dialogs.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace QN {

void Menu_Dialog::Open(const Parameters& parameters) {
    Take(parameters, 0, heading_);
    Take(parameters, 1, description_);
    Take(parameters, 2, buttonText_);
    wasAccepted_ = false;
    // Comes last because it ends with `Focus`, which displays the fields set above.
    MenuGroup::Open(parameters);
}

void Menu_Dialog::Focus() {
    if (txtHeading) txtHeading->text = heading_;
    if (txtDescription) txtDescription->text = description_;
    if (txtButtonText) txtButtonText->text = buttonText_;
    if (btnOK) {
        btnOK->SetAction([this] {
            wasAccepted_ = true;
            Dismiss();
        });
    }
    MenuGroup::Focus();
}

void Menu_LoadingServer::OnUpdate() {
    constexpr double kDegreesPerSecond = 350;
    // Reduced while still a double, so a long running time costs the angle no precision: at 2
    // seconds, 700 becomes 340 degrees.
    const auto degrees = static_cast<float>(std::fmod(kDegreesPerSecond * engine::Time::Now(), 360));
    spinner->SetLocalRotation(engine::Euler({0, 0, degrees}));
}

}  // namespace QN
