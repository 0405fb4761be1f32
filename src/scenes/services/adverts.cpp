/*
 * Attaches reward videos, interstitials and cross-promotion to buttons. An offer is a
 * `WatchAdEarnCredit` on the button itself: a click first explains a missing video, then runs the
 * chosen trigger, and a receipt popup gives the component a place for the amount paid. The
 * doubling offer also vanishes once its receipt is dismissed, and a watcher on its parent hides it
 * while the last match has paid nothing. Interstitials are wired to the buttons that lead into and
 * out of a match.
 */
#include "scenes/services/adverts.h"

#include <fmt/core.h>

#include <utility>

#include "art/sounds.h"
#include "art/ui/kit.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/settings/sound_settings.h"
#include "platform/deployment.h"
#include "profile/player_data.h"
#include "profile/xperience.h"
#include "services/adverts/ad_after_first_inning.h"
#include "services/kx_advertisement.h"
#include "services/server_settings.h"

namespace scenes {
namespace {

/// A new player's first matches end without an advert.
constexpr int kAdvertFreeMatches = 3;

/// Doubling nothing is no offer: the button stands aside until the match has paid some credits, which an
/// achievement's bonus can do after the screen has opened.
class OfferOnlyWhatWasEarned : public engine::Component {
public:
    // The component sits on the button's parent, so hiding the button does not hide the one part
    // that can bring it back.
    engine::Ref<engine::Object> button;

    // With 0 credits the button is hidden and the flag set; when a bonus raises them to 50,
    // `exchange` clears the flag and the button returns once.
    void OnLateUpdate() override {
        const bool isWorthless = Xperience::GetLastMatchCR() <= 0;
        if (isWorthless && button->IsActiveSelf()) {
            button->SetActive(false);
            hasHidden_ = true;
        } else if (!isWorthless && std::exchange(hasHidden_, false)) {
            button->SetActive(true);
        }
    }

private:
    // True only while this component is what hid the button. Without it, the offer would come back
    // on the next update after a dismissed receipt had hidden it.
    bool hasHidden_ = false;
};

/// The popup that says what a video paid.
art::Popup AddReceipt(WatchAdEarnCredit& offer) {
    // One above the ordinary dialogs. Both ways out hide the popup and keep it, since the free
    // offer can pay again.
    art::Popup popup(engine::Scenes::Root(), "THANKS FOR WATCHING", 520, art::kDialogOrder + 1);
    popup.AddBack().Hides(popup.root);
    auto prize = art::Row(popup.body).Justify(engine::Align::Center);
    art::Picture(prize, "pictures/credit.svg", 96).At(engine::kMiddle);
    offer.rewardAmount = art::Heading(prize, "", 110).Ink(art::kGold);
    art::Paragraph(popup.body, "added to your balance").Centered();
    art::PrimaryButton(popup.footer, "GREAT").Hides(popup.root);
    offer.rewardCompleteGameObject = popup.root;
    auto& chime = art::AddSound(popup.root, art::Sound::Chime);
    chime.Self().Add<SFXCheckSetting>().source = chime;
    return popup;
}

// A missing service counts as no video. This only informs: the offer's trigger is still called
// after it.
void ExplainIfNoVideo() {
    if (!KXAdvertisement::Instance || !KXAdvertisement::Instance->isRewardVideoReady())
        art::Toast("No video is available right now", art::icon::kVideo);
}

/// A button with a `WatchAdEarnCredit` that runs `trigger`.
art::Node<WatchAdEarnCredit> AddOffer(art::Node<engine::Button> button,
                                      void (WatchAdEarnCredit::*trigger)()) {
    auto offer = button.With<WatchAdEarnCredit>();
    offer->disableButton = true;
    button.OnClick(ExplainIfNoVideo).OnClick(*offer, trigger);
    return offer;
}

}  // namespace

void BuildAdvertisementBeforeGame(engine::Scene& scene) {
    art::Page page(scene, "BACK TO THE MIDDLE", {.back = "Menu"});
    auto notice = art::Panel(page.body).Fill().Justify(engine::Align::Center);
    art::Picture(notice, "pictures/adverts/stars.svg", 260).At(engine::kMiddle);
    art::Heading(notice, "THE CHASE IS STILL ON", art::kHeroSize).Centered();
    art::Paragraph(notice, "Your batters are walking back out. Play resumes at the ball where you left it.")
        .Centered();

    auto resume = page.Main("RESUME");
    LeadIntoMatch(resume, "MatchSetup");
}

void LeadIntoMatch(art::Node<engine::Button> button, const std::string& nextScene) {
    // The click is wired to the advert component below; `OnClickGoScene` just receives its target
    // here.
    button.With<OnClickGoScene>()->sceneName = nextScene;
    button.Triggers(*button.With<AdAfterFirstInning>());
}

void OfferFreeCredits(art::Node<engine::Button> button) {
    AddReceipt(*AddOffer(button, &WatchAdEarnCredit::Trigger25));
}

art::Node<engine::Button> AddFreeCreditsButton(engine::Object& parent) {
    auto button = art::SecondaryButton(parent, fmt::format("+{} CR", WatchAdEarnCredit::kVideoCredits),
                                       "free_credits", art::icon::kVideo);
    OfferFreeCredits(button);
    return button;
}

art::Node<WatchAdEarnCredit> AddDoubleCreditsButton(engine::Object& parent) {
    auto button = art::SecondaryButton(parent, "BONUS", "double_credits", art::icon::kVideo);
    auto offer = AddOffer(button, &WatchAdEarnCredit::TriggerDoubleCR);
    offer->crValueText = art::Heading(button, "", 30).Ink(art::kGold);
    // Covers the back button as well as GREAT, so whichever closes the receipt also takes the
    // offer away, which limits it to one use.
    for (const auto& dismiss : AddReceipt(*offer).root.All<engine::Button>())
        art::Node(*dismiss).Hides(button);
    parent.Add<OfferOnlyWhatWasEarned>().button = button.Self();
    return offer;
}

void ShowAdvertAfterMatch(art::Node<engine::Button> leave, WatchAdEarnCredit& offer) {
    leave.OnClick(offer.Guard([&offer] {
        // Checked at the click, not when the screen is built: with 3 completed matches nothing is
        // shown, with 4 the advert is triggered.
        if (PlayerData::statistics->matchesComplete > kAdvertFreeMatches) offer.TriggerPostGameAd();
    }));
}

WatchCrossPromo& AddCrossPromotion(engine::Object& parent, engine::Component& onward) {
    art::Popup popup(parent, "YOU MIGHT ALSO LIKE", 760);
    auto promo = popup.root.With<WatchCrossPromo>();
    const std::string& list = platform::Deployment().Text("content.crossPromotionList");
    // A leading slash marks a path on the content server; anything else is used as it stands.
    promo->adsURL = list.starts_with('/') ? ServerSettings::ContentURL(list) : list;
    popup.AddBack().Triggers(onward);

    auto frame = art::Shape(popup.body, art::kRaised).Named("promotion").Height(360).Round(art::kRadius);
    frame.OnClick(*promo, &WatchCrossPromo::GoToAd);
    // Added ahead of the blank picture, so the frame has something to show until an image is set.
    art::Icon(frame, art::icon::kGamepad, 120, art::kControl).At(engine::kMiddle);
    promo->image = art::Picture(frame, "").Round(art::kRadius);

    art::SecondaryButton(popup.footer, "TAKE A LOOK", "link", art::icon::kLink)
        .OnClick(*promo, &WatchCrossPromo::GoToAd);
    art::PrimaryButton(popup.footer, "CONTINUE").Triggers(onward);
    return *promo;
}

}  // namespace scenes
