#include "career/menus/menu_squad.h"

#include <algorithm>

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"

namespace QN {

void Menu_Squad::Focus() {
    const Campaign& campaign = CC::Campaign();
    teamInfo->Setup(campaign.GetTeam());
    backgroundTeamLogo->Setup(campaign.GetTeam());
    squad->Setup(campaign.squad.GetDCricketers());
    btnFreeAgents->SetAction([] { Flow().GoToFreeAgents(); });

    std::vector<Squad::Tokens> holders = campaign.squad.playerTokens;
    std::ranges::stable_sort(holders, std::greater{}, &Squad::Tokens::held);
    LayOutTokenCards(*tokenCardParent, holders, OpenTokenSwapPopup);
    MenuGroup::Focus();

    // A reward popup left early, or a restart, can leave a seventh holder that no slot here shows: the
    // newest is put to the player, as when it was won, until all fit.
    const auto& tokens = campaign.squad.playerTokens;
    if (std::ssize(tokens) > Squad::kMostTokenHolders)
        Flow().PopupPlayerToken(*DCricketer::GetByIndex(tokens.back().player));
}

void Menu_Squad::OpenTokenSwapPopup(const DCricketer& chosen) {
    const Squad& squad = CC::Campaign().squad;
    // Nobody can be in the side twice, so the tokens of someone who is can only be sold.
    const bool canJoin =
        squad.GetTokenCounts(chosen.index).Missing() <= 0 && !squad.HasCricketer(chosen.index);
    canJoin ? Flow().PopupTokenSwap(chosen) : Flow().PopupFastTrackTokens(chosen);
}

}  // namespace QN
