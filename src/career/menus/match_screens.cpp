/*
 * Runs the screens between picking a match and playing it. The daily challenge offers three
 * matches, the confirmation shows one match's terms and checks the tickets, and the lineup
 * presents both sides before the match scene. `Play` records the choice and starts the loading,
 * which prepares the match and then opens the lineup.
 */
#include "career/menus/match_screens.h"

#include <fmt/core.h>

#include "career/cc.h"
#include "career/daily_challenge_system.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "career/widgets/pack_buttons.h"

namespace QN {

void Menu_DailyChallenge::Focus() {
    const auto offer = [](UI_DailyChallengeMatchButton& button, const char* text, int opponentOverall) {
        const CampaignMatch cm = DailyChallengeSystem::Against(opponentOverall);
        button.Setup(cm, text);
        // The match is captured by value, so the confirmation opens with the very one that the
        // button shows.
        button.SetAction([cm] { Flow().PopupConfirmPlayMatch(cm); });
    };
    offer(*btnEasy, "INTRO", DailyChallengeSystem::kIntroOverall);
    offer(*btnMed, "BRONZE", DailyChallengeSystem::kBronzeOverall);
    offer(*btnHard, "SILVER", DailyChallengeSystem::kSilverOverall);
    MenuGroup::Focus();
}

void Menu_ConfirmPlayMatch::Open(const Parameters& parameters) {
    // Must come before the base opening, which gives the screen focus: `ShowMatch` reads `cm_`
    // from there.
    Take(parameters, 0, cm_);
    MenuGroup::Open(parameters);
}

void Menu_ConfirmPlayMatch::Focus() {
    CC::Current().CurrencyCheck();
    ShowMatch();
    // Hidden again at each focus, so a player who returns from the ticket shop can simply try once
    // more.
    Hide(panelTicketsRequired);

    btnPlay->SetAction([this] { Play(); });
    btnFreeTicket->SetAction([] { Flow().PopupBuyTickets(); });
    btnBuyTickets->SetAction([] { Flow().PopupBuyTickets(); });
    btnUpgradeSquad->SetAction([] { Flow().GoToSquad(); });
    MenuGroup::Focus();
}

void Menu_ConfirmPlayMatch::OnUpdate() {
    txtFreeTicketTime->text = FreeTicketCountdown("READY");
}

void Menu_ConfirmPlayMatch::ShowMatch() {
    // Season and index count from 0: season 0, index 4 reads "SEASON 1 · MATCH 5".
    txtTitle->text = Campaign::IsCampaignMatch(cm_)
                         ? fmt::format("SEASON {} · MATCH {}", cm_.season + 1, cm_.index + 1)
                         : "DAILY CHALLENGE";
    txtOpponent->text = std::to_string(cm_.opponentOverall);
    txtGold->text = cm_.GetGoldString();
    txtTokens->text = cm_.GetTokenString();
    txtTicketPrice->text = std::to_string(cm_.ticketPrice);

    const Campaign& campaign = CC::Campaign();
    Show(panelNotEnoughOverall, !campaign.HasEnoughOverallToPlayMatch(cm_));
    txtOverallReq->text = fmt::format("OVR {} < {}", campaign.GetOverall(), cm_.opponentOverall);
}

void Menu_ConfirmPlayMatch::Play() {
    if (!CC::Current().HasEnoughTicketsToPlayMatch(cm_)) return Show(panelTicketsRequired);

    // The tickets are charged when the result is reported.
    System().ClosePopupMenu(*this, MenuSystem::Exit::AtOnce, MenuSystem::Beneath::Focus);
    // Drops the previous fixture and notes which match is being played, on the ladder or as a
    // daily challenge. `SettleMatch` relies on that note to report the result.
    MenuSystemController::ChooseMatch(cm_);
    Flow().AM_StartNewMatch(cm_);
}

void Menu_Lineup::Focus() {
    constexpr float kLookSeconds = 1.5f;
    myTeam->Setup(CC::Campaign().squad.GetDCricketers());
    teamInfo->Setup(CC::Campaign().GetTeam());
    // Needs an opponent in place; `LoadMatchData` therefore runs `PrepareMatch` before it goes to
    // this screen.
    theirTeam->Setup(Campaign::theirTeamTeam->info->GetDCricketers());
    theirTeamInfo->Setup(*Campaign::theirTeamTeam);
    btnContinue->SetAction(Campaign::GoToMatchScene);
    SlideInLate(btnContinue->Self(), kLookSeconds);
    MenuGroup::Focus();
}

}  // namespace QN
