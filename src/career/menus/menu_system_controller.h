#pragma once

#include "career/career.h"
#include "career/menus/framework/menu_system.h"
#include "career/settlement.h"

namespace QN {

/// Decides which career screen comes next, launches the career's matches and settles their results.
class MenuSystemController : public engine::Component {
public:
    static inline auto& Instance = engine::PerRun<engine::Ref<MenuSystemController>>();

    engine::Ref<MenuSystem> menuSystem;

    void OnEnable() override;

    // Start-up.

    void Setup();
    void GoToSignIn();
    void FinishedSignIn();
    void AM_CareerLoadedComplete();
    void AM_CreateNewCareerComplete(int teamID);
    /// Settles the career's finished match if there is one, else goes home.
    void AM_Continue();

    // Matches.

    /// Makes `match` the one current match, of its kind, and leaves no earlier fixture to be taken for its
    /// result.
    static void ChooseMatch(const CampaignMatch& match);
    /// The caller has made it the current match of its kind.
    void AM_StartNewMatch(const CampaignMatch& match);
    void AM_StartNewMatch(const MatchRequest& request);
    /// What a launch does at once, before the line-up: the match is the current fixture of the career's pool.
    void PrepareMatch(const MatchRequest& request);
    /// A finished match waits to be reported, and a new one must not replace it.
    bool HasUnsettledMatch() const;

    // Screens.

    void GoToHome();
    void GoToTeamChoose();
    void GoToCampaign(bool comingFromResults);
    void GoToSquad();
    void GoToFreeAgents();
    void GoToRewards();
    void GoToDailyChallenge();
    void GoToLineup();
    void GoBack() { menuSystem->GoToPreviousMenu(); }

    // Popups.

    void PopupPlayerToken(const DCricketer& cricketer);
    void PopupFastTrackTokens(const DCricketer& chosen);
    void PopupTokenSwap(const DCricketer& chosen);
    void PopupBuyPacks();
    void PopupBuyTickets();
    void PopupLoading();
    void PopupSeasonComplete();
    /// While an earlier result is unsettled it settles that instead, since a new match would replace it.
    void PopupConfirmPlayMatch(const CampaignMatch& match);
    void PopupOpenTokenPack(const Cricketers& cricketers, const PlayerPackSprite& playerPack);
    void ShowDialog(const std::string& heading, const std::string& description,
                    const std::string& okButtonText = "OK");
    void ShowLoadingServer(const std::string& heading);

private:
    template <class Menu>
    void OpenWithFreshBalances(const Parameters& parameters = {});
    void CloseLoadingServer();
    void ShowProblem(const std::string& heading, const std::string& description);

    static inline auto& bookedKey_ = engine::PerRun<std::string>();

    engine::Routine LoadMatchData(MatchRequest request);
    /// Sends the unsettled match's result, under the key of its record, making the record first if need be.
    void SettleMatch();
    void BookResult(const PlayFabController::MatchResults& results, Settlement settlement);
};

/// The scene's flow controller; throws outside the career.
inline MenuSystemController& Flow() {
    return *MenuSystemController::Instance;
}

}  // namespace QN
