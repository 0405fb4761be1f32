#pragma once

#include <functional>
#include <optional>

#include "career/play_fab_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/widgets/ui_button.h"

/// A pack that is claimed with a tap or with an advert, once its time has come. It counts down by itself.
class UI_GoldPackButton : public engine::Button {
public:
    struct Look {
        engine::Color plate, ink;
    };

    engine::Ref<engine::Text> txtGoldAmount;
    /// On a plate, which wears one of the two looks.
    engine::Ref<engine::Text> txtWhenHow;
    Look readyLook, waitingLook;

    /// `timeWhenUnlock` is `QN::kNoneComing` for a pack that is ready now.
    void Setup(int gold, int64_t timeWhenUnlock, bool isAdEnabled, std::function<void()> onPurchased);
    void PurchaseGold();

    void OnUpdate() override { ShowOffer(); }

private:
    void ShowOffer();
    void AfterWatchAd(bool success);

    int64_t unlockTime_ = QN::kNoneComing;
    bool needsAdvert_ = false;
    std::function<void()> onPurchased_;
};

namespace QN {

class UI_TicketBuyButton : public UI_GoldPackButton {
public:
    engine::Ref<engine::Text> txtGoldPrice;

    using UI_GoldPackButton::Setup;
    void Setup(int tickets, int64_t timeWhenUnlock, bool isAdEnabled, std::function<void()> onPurchased,
               int goldPrice);
};

/// A slot of the free-agent shop.
class UI_FreeAgentPackButton : public UI_Button {
public:
    engine::Ref<engine::Image> imgPack;
    engine::Ref<engine::Text> txtName, txtPrice;
    /// One of the two shows.
    engine::Ref<engine::Object> priceTag, soldTag;

    void Setup(const PlayerPackSprite& face, std::function<void()> onClickAction);
    void ShowOffer(bool isAvailable, std::optional<int> price);
};

bool IsRewardVideoReady();
/// Minutes and seconds until the career's next free ticket, or `whenFull` while none is coming. When the time
/// is up it asks the backend for the ticket.
std::string FreeTicketCountdown(std::string whenFull);

}  // namespace QN
