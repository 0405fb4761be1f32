#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// The top bar: the signed-in player's name, and the dialog box through which the front end speaks.
class Kestbar : public engine::Component {
public:
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> dialog;
    engine::Ref<engine::Object> dialogBox;
    engine::Ref<engine::Button> getCRButton;
    engine::Ref<engine::Button> affirmativeButton;
    /// Optional: stands in for the affirmative button when there is nothing to affirm.
    engine::Ref<engine::Object> acknowledgeButton;
    engine::Ref<engine::Text> profileName;  ///< optional
    std::function<void()> onHideDialogBox;

    /// `actionHideDialog` runs only through the affirmative button, which shows only when there is one.
    void ShowDialogueBox(std::string headerText, std::string dialogText, bool showCRButton,
                         std::function<void()> actionHideDialog = {});
    /// With the texts it last had, and the get-credits button.
    void ShowDialogueBox();
    void HideDialogueBox();
    void Affirmative();
    void ShowProfilePicture(bool success);

    void OnStart() override;
};
