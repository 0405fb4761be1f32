#pragma once

#include "career/free_agent_packs.h"
#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"

namespace QN {

/// Shows a bought pack's cricketers, shuffles them and lets the player pick: once for free, then for gold.
/// Opened with the `Cricketers` and the `PlayerPackSprite`.
class Menu_TokenPackOpen : public MenuGroup {
public:
    engine::Ref<engine::Image> imgPack;
    /// Played by `Trigger`.
    engine::Ref<engine::Component> gachaAnimation;
    engine::Ref<engine::Object> panelChoose;
    /// One of each for every position.
    std::vector<engine::Ref<UI_CampaignCricketerCard>> cards;
    std::vector<engine::Ref<engine::Object>> goldPrompts;
    std::vector<engine::Ref<engine::Text>> txtGoldPrices;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<engine::Button> btnContinue, btnSquad;
    /// From one card's centre to the next, for the shuffle.
    float cardSpacing = 0;

    void Open(const Parameters& parameters) override;

private:
    void LayOut();
    engine::Routine WaitThenMakeInteractable();
    void PlayShuffle(float seconds);
    void CardClicked(int position);
    void UncoverCricketer(int position);
    void ShowWaysOn(bool shown);
    void UpdateGoldRequirements();

    /// Once laid out, in the order they will be revealed, whichever cards are picked.
    Cricketers cricketerOptions_;
    PlayerPackSprite playerPack_;
    int cricketersOpened_ = 0;
    /// Nothing until the backend has priced the next pick.
    std::optional<int> newGoldPrice_;
};

}  // namespace QN
