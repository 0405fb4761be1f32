#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"
#include "career/widgets/match_buttons.h"
#include "career/widgets/team_cards.h"

namespace QN {

/// Three fixed matches, each for a little gold.
class Menu_DailyChallenge : public MenuGroup {
public:
    engine::Ref<UI_DailyChallengeMatchButton> btnEasy, btnMed, btnHard;

    void Focus() override;
};

/// What a match costs and pays. Opened with its `CampaignMatch`.
class Menu_ConfirmPlayMatch : public MenuGroup {
public:
    engine::Ref<engine::Text> txtTitle, txtOpponent, txtGold, txtTokens, txtTicketPrice;
    engine::Ref<engine::Button> btnPlay;
    /// A warning only: the match can still be played.
    engine::Ref<engine::Object> panelNotEnoughOverall;
    engine::Ref<engine::Text> txtOverallReq;
    engine::Ref<engine::Button> btnUpgradeSquad;
    engine::Ref<engine::Object> panelTicketsRequired;
    engine::Ref<engine::Button> btnBuyTickets, btnFreeTicket;
    engine::Ref<engine::Text> txtFreeTicketTime;

    void Open(const Parameters& parameters) override;
    void Focus() override;
    void OnUpdate() override;

private:
    void ShowMatch();
    void Play();

    CampaignMatch cm_;
};

/// Both elevens, before the match scenes take over.
class Menu_Lineup : public MenuGroup {
public:
    engine::Ref<UI_CampaignSquadOverview> myTeam, theirTeam;
    engine::Ref<UI_TeamInfo> teamInfo, theirTeamInfo;
    engine::Ref<engine::Button> btnContinue;

    void Focus() override;
};

}  // namespace QN
