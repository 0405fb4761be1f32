/*
 * Runs the shared dialog box and the name in the top bar. Showing a dialog stores its action and
 * picks the buttons to match; the affirmative button's handler takes the action out, hides the box
 * and then runs it.
 */
#include "frontend/widgets/kestbar.h"

#include <utility>

#include "platform/games_service.h"
#include "profile/player_data.h"

void Kestbar::ShowDialogueBox(std::string headerText, std::string dialogText, bool showCRButton,
                              std::function<void()> actionHideDialog) {
    onHideDialogBox = std::move(actionHideDialog);
    // Tests the member, since the parameter has been moved from.
    affirmativeButton->Self().SetActive(onHideDialogBox != nullptr);
    if (acknowledgeButton) acknowledgeButton->SetActive(onHideDialogBox == nullptr);
    dialogBox->SetActive(true);
    header->text = std::move(headerText);
    dialog->text = std::move(dialogText);
    getCRButton->Self().SetActive(showCRButton);
}

void Kestbar::ShowDialogueBox() {
    dialogBox->SetActive(true);
    getCRButton->Self().SetActive(true);
}

void Kestbar::HideDialogueBox() {
    // Hiding does not run or clear the stored action; only Affirmative takes it out.
    affirmativeButton->Self().SetActive(false);
    dialogBox->SetActive(false);
}

void Kestbar::Affirmative() {
    // Hidden first, so that an action which puts up a dialog of its own is not silenced.
    const auto action = std::exchange(onHideDialogBox, nullptr);
    HideDialogueBox();
    if (action) action();
}

void Kestbar::ShowProfilePicture(bool success) {
    if (!profileName) return;
    if (!success) {
        profileName->text = "Not signed in";
    } else if (const auto* service = platform::Find<platform::GamesService>()) {
        const platform::UserProfile user = service->LocalUser();
        // Without a user id, or without a games service, the name keeps its earlier text.
        if (!user.id.empty()) profileName->text = user.userName;
    }
}

void Kestbar::OnStart() {
    ShowProfilePicture(PlayerData::signedInToGoogle);
}
