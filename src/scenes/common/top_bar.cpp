/*
 * Builds the bar's dialog box and, for pages with a top bar, the player's name and credits. The
 * Kestbar component sits on the dialog's outer box and holds references to the parts. AddDialogBox
 * also works alone; AddTopBar calls it first, then adds the counters and a refresher that copies
 * the player's data into them.
 */
#include "scenes/common/top_bar.h"

#include "art/ui/kit.h"
#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "scenes/services/adverts.h"

namespace scenes {
namespace {

/// Keeps the bar true as credits are spent and a sign-in is answered.
class BarRefresher : public engine::Component {
public:
    engine::Ref<engine::Text> credits;
    engine::Ref<Kestbar> bar;

    // Refreshes at once, so that a bar shown again does not start with old figures.
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        credits->text = engine::Grouped(PlayerData::credits) + " CR";
        // The optional starts empty and so differs from either value, which sets the picture on
        // the first pass even when signed out. After that it is set only on a change.
        if (signedIn_ != PlayerData::signedInToGoogle) bar->ShowProfilePicture(PlayerData::signedInToGoogle);
        signedIn_ = PlayerData::signedInToGoogle;
    }

private:
    std::optional<bool> signedIn_;
};

}  // namespace

Kestbar& AddDialogBox(engine::Object& parent) {
    auto& bar = art::Box(parent, "dialog").Floating(engine::kMiddle).Self().Add<Kestbar>();
    const art::Popup popup(bar.Self(), "", art::Popup::kUsualWidth, art::kDialogOrder);
    // The dialog is a child of the bar's box, so hiding it leaves the bar itself active.
    bar.dialogBox = popup.root;
    bar.header = popup.title;
    bar.dialog = art::Paragraph(popup.body, "", 23).Margin({0, 0, 0, 8});
    popup.AddBack().OnClick(bar, &Kestbar::HideDialogueBox);
    bar.getCRButton = art::SecondaryButton(popup.footer, "GET CR", "get_credits", art::icon::kCoins)
                          .OnClick(bar, &Kestbar::HideDialogueBox)
                          .Hidden();
    OfferFreeCredits(*bar.getCRButton);
    // It stands only where the dialog asks something, and so answers it.
    bar.affirmativeButton =
        art::PrimaryButton(popup.footer, "YES").OnClick(bar, &Kestbar::Affirmative).Hidden();
    bar.acknowledgeButton =
        art::PrimaryButton(popup.footer, "OK").OnClick(bar, &Kestbar::HideDialogueBox).Hidden();
    return bar;
}

Kestbar& AddTopBar(const art::Page& page) {
    Kestbar& bar = AddDialogBox(page.topBar);
    auto name = art::Counter(page.topBar, art::icon::kUser, "", art::kMuted).Named("player").MaxWidth(260);
    name->format = {.size = 19};
    bar.profileName = name;

    // Placed on the bar's own object and not in the dialog, so it keeps running while the dialog
    // is hidden.
    auto& refresher = bar.Self().Add<BarRefresher>();
    refresher.bar = bar;
    refresher.credits = art::Counter(page.topBar, "pictures/credit.svg", "").Named("credits");
    return bar;
}

}  // namespace scenes
