/*
 * Shows the player's gold and tickets by listening to career events. `Setup` subscribes and then
 * calls `Show`, which reads the values once so that those same events fill in the first display.
 */
#include "career/menus/framework/menu_top_bar.h"

#include <fmt/core.h>

#include "career/cc.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"

namespace QN {

void MenuTopBar::Setup(std::function<void()> onClickGold, std::function<void()> onClickTickets) {
    // Dropping earlier subscriptions first lets `Setup` run repeatedly without handling each event
    // twice.
    Career::OnGoldChecked.Unsubscribe(*this);
    Career::OnTicketsChecked.Unsubscribe(*this);
    Campaign::OnSquadChanged.Unsubscribe(*this);
    Career::OnGoldChecked.Subscribe(*this, &MenuTopBar::UpdateGold);
    Career::OnTicketsChecked.Subscribe(*this, &MenuTopBar::UpdateTickets);
    Campaign::OnSquadChanged.Subscribe(*this, &MenuTopBar::UpdateTeamInfo);
    btnBuyGold->SetAction(std::move(onClickGold));
    btnBuyTickets->SetAction(std::move(onClickTickets));
    Show();
}

void MenuTopBar::UpdateGold(int value) {
    txtGold->text = engine::Grouped(value);
}

void MenuTopBar::UpdateTickets(int value, int max) {
    txtTickets->text = fmt::format("{}/{}", value, max);
}

void MenuTopBar::Show() {
    // Without a career the bar is hidden, and the early return keeps the reads below from running.
    Self().SetActive(CC::CareerExists());
    if (!CC::CareerExists()) return;
    // Reading them raises the events that fill the bar.
    CC::Current().GetGold();
    CC::Current().GetTickets();
    CC::Campaign().GetTeam();
}

}  // namespace QN
