#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"
#include "career/widgets/pack_buttons.h"

namespace QN {

/// The shop of free-agent packs. Its packs last until an advert refreshes them or the scene is left.
class Menu_FreeAgents : public MenuGroup {
public:
    std::vector<engine::Ref<UI_FreeAgentPackButton>> packs;
    /// The faces that a slot can draw; one that is listed twice comes twice as often.
    std::vector<PlayerPackSprite> sprPacks;
    engine::Ref<engine::Button> btnRefresh;

    engine::Ref<engine::Object> panel_Confirm;
    engine::Ref<engine::Image> imgCardPack;
    engine::Ref<engine::Text> txtPackHeading, txtPackDescription, txtPackPriceGold;
    std::vector<engine::Ref<UI_CampaignCricketerCard>> chanceCards;
    engine::Ref<engine::Button> btnClosePanel, btnBuyPack;

    void Open(const Parameters& parameters) override;
    void Focus() override;

private:
    struct Slot {
        PlayerPackSprite face;
        /// Drawn when the slot is first looked at.
        Cricketers cricketers;
        bool isAvailable = true;
    };

    void SetNewPacks();
    void OnPackClicked(int slotIndex);
    void BuyPack(int slotIndex, int price);
    void TryRefreshPacks();

    std::vector<Slot> slots_;
};

}  // namespace QN
