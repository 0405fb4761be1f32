/*
 * Sells packs of free agents from a row of slots, each with a drawn face and, once looked at, a
 * fixed set of cricketers. A click on a pack fills the confirmation panel, `BuyPack` pays through
 * the backend, and the answer marks the slot as sold and opens the pack. The slots outlive closing
 * the screen; a watched advert empties them so that `Open` draws new ones.
 */
#include "career/menus/menu_free_agents.h"

#include <fmt/core.h>

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "services/kx_advertisement.h"

namespace QN {

void Menu_FreeAgents::Open(const Parameters& parameters) {
    // Emptiness is the signal for a new draw, so opening the screen again keeps the packs and
    // their sold marks.
    if (slots_.empty()) SetNewPacks();
    btnRefresh->SetAction([this] { TryRefreshPacks(); });
    btnClosePanel->SetAction([this] { Hide(panel_Confirm); });
    MenuGroup::Open(parameters);
}

void Menu_FreeAgents::Focus() {
    for (size_t i = 0; i < slots_.size(); ++i)
        packs[i]->ShowOffer(slots_[i].isAvailable, CC::Current().FreeAgentPackPrice(slots_[i].face.packType));
    Hide(panel_Confirm);
    MenuGroup::Focus();
}

void Menu_FreeAgents::SetNewPacks() {
    slots_.clear();
    for (int i = 0; i < std::ssize(packs); ++i) {
        // Only the face is drawn here; the cricketers stay empty until the first click. `sprPacks`
        // needs at least one entry, as `at` throws on an empty list.
        slots_.push_back({sprPacks.at(engine::Random().Range(0, static_cast<int>(sprPacks.size())))});
        packs[i]->Setup(slots_.back().face, [this, i] { OnPackClicked(i); });
    }
    CC::Current().CurrencyCheck();
}

void Menu_FreeAgents::OnPackClicked(int slotIndex) {
    Slot& slot = slots_.at(slotIndex);
    const eFreeAgentPack tier = slot.face.packType;
    const std::optional<int> price = CC::Current().FreeAgentPackPrice(tier);
    // Without a price nothing can be sold, so the catalog is requested again and the player is
    // asked to retry.
    if (!price) {
        CC::Current().LoadStoreAndCatalog();
        return Flow().ShowDialog("STORE NOT READY", "The prices have not arrived yet. Please try again.");
    }

    const Squad& squad = CC::Campaign().squad;
    // Drawn once and kept, so closing the panel and clicking again cannot produce a better pack.
    if (slot.cricketers.empty())
        slot.cricketers =
            DrawFreeAgentPack(tier, squad, PlayFabController::percentageChanceOfGettingExistingToken);
    // Repeated on each click, because the order is worked out against the squad, which may have
    // changed since the draw.
    SortPack(slot.cricketers, squad);
    // Stops at the shorter list: 3 cards and 5 cricketers fill 3 cards.
    for (size_t i = 0; i < std::min(chanceCards.size(), slot.cricketers.size()); ++i)
        chanceCards[i]->SetWithTokensOf(squad, *slot.cricketers[i]);

    const OverallRange range = PackRange(tier);
    imgCardPack->picture = slot.face.sprite;
    txtPackHeading->text = ToString(tier) + " PACK";
    txtPackDescription->text = fmt::format(
        "Contains players with an overall ranging from {} to {}.\nUp to 3 players can be purchased in a "
        "pack.",
        range.min, range.max);
    txtPackPriceGold->text = engine::Grouped(*price);
    btnBuyPack->SetAction([this, slotIndex, price] { BuyPack(slotIndex, *price); });
    Show(panel_Confirm);
}

void Menu_FreeAgents::BuyPack(int slotIndex, int price) {
    if (!CC::Current().HasGold(price)) return Flow().PopupBuyPacks();
    // A copy, so the callback keeps the cricketers and face that were paid for, independent of
    // `slots_`.
    const Slot bought = slots_.at(slotIndex);
    PlayFabController::BuyFreeAgentPack(GetPackId(bought.face.packType), Guard([this, slotIndex, bought] {
                                            slots_.at(slotIndex).isAvailable = false;
                                            PlayFabController::CloseLoadingScreen();
                                            Flow().PopupOpenTokenPack(bought.cricketers, bought.face);
                                        }));
}

void Menu_FreeAgents::TryRefreshPacks() {
    if (!IsRewardVideoReady()) return Flow().ShowDialog("NO ADS AVAILABLE", "Try again later for more ads");
    KXAdvertisement::Instance->ShowRewardVideo(Guard([this](bool watched) {
        if (!watched) return;
        // Clearing is enough if the screen has closed meanwhile, since the next `Open` draws. If
        // it is still open, it is reopened at once.
        slots_.clear();
        if (IsOpen()) Open({});
    }));
}

}  // namespace QN
