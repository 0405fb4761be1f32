/*
 * Runs the two screens a player meets before a career: signing in, and choosing a club. Signing in
 * starts from `Focus`, so it happens on opening and again when a dialog above closes, and success
 * runs the action given to `Open`. The club screen copies a prototype card for each team of a
 * league, and passes the chosen ID on when the player continues.
 */
#include "career/menus/entry_screens.h"

#include "art/ui/lists.h"
#include "career/menus/dialogs.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "career/widgets/prototypes.h"
#include "data/master_list.h"

namespace QN {

void Menu_SignIn::Open(const Parameters& parameters) {
    Take(parameters, 0, onComplete_);
    btnRetry->SetAction([this] { TrySignIn(); });
    // Must precede `MenuGroup::Open`, whose `Focus` takes a hidden retry button to mean that no
    // attempt has failed yet, and so signs in at once.
    Hide(btnRetry);
    MenuGroup::Open(parameters);
}

void Menu_SignIn::Focus() {
    // The failure dialog's cross must not try again, or a backend that is down would leave no way out.
    const auto* dialog = System().Find<Menu_Dialog>();
    if (!btnRetry->Self().IsActiveSelf() || (dialog && dialog->WasAccepted())) TrySignIn();
    MenuGroup::Focus();
}

void Menu_SignIn::TrySignIn() {
    // Someone already signed in goes straight to the follow-up action, without another request.
    if (PlayFabController::isAuthenticated) return FinishedSetup();
    Hide(btnRetry);
    Show(waiting);
    PlayFabController::SignIn(Guard([this] { FinishedSetup(); }),
                              Guard([this](const std::string& message) { SetupFailed(message); }));
}

void Menu_SignIn::FinishedSetup() {
    if (onComplete_) onComplete_();
}

void Menu_SignIn::SetupFailed(const std::string& message) {
    Flow().ShowDialog("SIGN IN FAILED", message, "RETRY");
    Show(btnRetry);
    Hide(waiting);
}

void Menu_ChooseTeam::Open(const Parameters& parameters) {
    MenuGroup::Open(parameters);
    // Clears the cards of an earlier opening, which would otherwise appear twice.
    RemoveCopies(*btnSelectTeamPrototype);
    btnContinue->SetAction([this] { Finish(); });
    // Hides the continue button until `SelectTeam` has stored an ID, so `Finish` is not offered
    // without a choice.
    ShowChoice(false);

    const League* league = MasterList::masterList->GetLeagueFromName("Campaign");
    if (!league) return;
    for (const auto& team : league->teams) {
        AddCopy(*btnSelectTeamPrototype, "team_" + std::to_string(team->info->ID))
            .Setup(*MasterList::GetTeam(team->info->ID), [this](int teamID) { SelectTeam(teamID); });
    }
}

void Menu_ChooseTeam::SelectTeam(int teamID) {
    chosenTeamID_ = teamID;
    selectedTeam->Setup(*MasterList::GetTeam(teamID));
    ShowChoice(true);
    FlipIn(selectedTeam->imgTeam->Self());
    // Goes over all the cards, not just the chosen one, so that the previous choice loses its
    // highlight.
    for (auto* club : btnSelectTeamPrototype->Self().Parent()->GetAllInChildren<UI_ButtonTeamSelect>())
        art::Highlight(club->Self(), club->teamID == teamID);
}

void Menu_ChooseTeam::Finish() {
    Flow().AM_CreateNewCareerComplete(chosenTeamID_);
}

void Menu_ChooseTeam::ShowChoice(bool chosen) {
    Show(btnContinue, chosen);
    Show(selectedTeam, chosen);
    Show(prompt, !chosen);
}

}  // namespace QN
