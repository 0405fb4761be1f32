#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/team_cards.h"

namespace QN {

/// Signs the device in whenever it gains the focus. Opened with the action to run afterwards.
class Menu_SignIn : public MenuGroup {
public:
    engine::Ref<engine::Button> btnRetry;
    /// Shown instead of the retry button.
    engine::Ref<engine::Object> waiting;

    void Open(const Parameters& parameters) override;
    void Focus() override;
    void TrySignIn();

private:
    void FinishedSetup();
    void SetupFailed(const std::string& message);

    std::function<void()> onComplete_;
};

/// The choice of a new career's club.
class Menu_ChooseTeam : public MenuGroup {
public:
    /// Hidden; its copies go beside it.
    engine::Ref<UI_ButtonTeamSelect> btnSelectTeamPrototype;
    engine::Ref<UI_ButtonTeamSelect> selectedTeam;
    /// Shown until a club is chosen.
    engine::Ref<engine::Object> prompt;
    engine::Ref<engine::Button> btnContinue;

    void Open(const Parameters& parameters) override;
    void SelectTeam(int teamID);
    void Finish();

private:
    void ShowChoice(bool chosen);

    int chosenTeamID_ = 0;
};

}  // namespace QN
