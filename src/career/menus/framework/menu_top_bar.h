#pragma once

#include "career/widgets/team_cards.h"
#include "engine/scene/object.h"

namespace QN {

/// The balances and the club, above the career's screens.
class MenuTopBar : public engine::Component {
public:
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtTickets;
    engine::Ref<engine::Button> btnBuyGold;
    engine::Ref<engine::Button> btnBuyTickets;
    engine::Ref<UI_TeamInfo> teamInfo;

    /// From here on it follows the career's balances and team.
    void Setup(std::function<void()> onClickGold, std::function<void()> onClickTickets);
    void UpdateGold(int value);
    void UpdateTickets(int value, int max);
    void UpdateTeamInfo(const Team& team) { teamInfo->Setup(team); }

    /// Stays hidden while there is no career to show.
    void Show();
    void Hide() { Self().SetActive(false); }
};

}  // namespace QN
