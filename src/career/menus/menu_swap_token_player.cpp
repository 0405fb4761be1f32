/*
 * Lets the player swap a token cricketer into the eleven and shows what the change would do to the
 * team. Choosing someone runs `ChooseTeamPlayerToSwap`, which tries the swap on a copy of the
 * squad and displays the differences in overall, batting and bowling. `DoPlayerSwap` then applies
 * it to the career, saves and closes the popup.
 */
#include "career/menus/menu_swap_token_player.h"

#include <fmt/core.h>

#include "art/sounds.h"
#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "engine/scene/tween.h"

namespace QN {
namespace {

int SwapPrice(const DCricketer& leaver) {
    // Depends on the one who leaves, not on the newcomer: an overall of 70 asks for 140.
    return leaver.GetOvr() * 2;
}

}  // namespace

void Menu_SwapTokenPlayer::Open(const Parameters& parameters) {
    // Has to precede the base opening, whose focus already shows this cricketer.
    Take(parameters, 0, tokenCricketer_);
    MenuGroup::Open(parameters);
}

void Menu_SwapTokenPlayer::Focus() {
    myTeam->Setup(CC::Campaign().squad.GetDCricketers(),
                  [this](const DCricketer& chosen) { ChooseTeamPlayerToSwap(chosen); });
    teamInfo->Setup(CC::Campaign().GetTeam());
    cardToken->Set(tokenCricketer_);
    // Each focus starts the choice over, also after a visit to the gold shop.
    cardChosenSwap->Set(nullptr);
    txtOvrDiff->text = txtOvrBatDiff->text = txtOvrBowlDiff->text = "";
    Hide(offer);
    Show(btnOverlaySwap);
    btnOverlaySwap->SetAction([this] { Hide(btnOverlaySwap); });
    MenuGroup::Focus();
}

void Menu_SwapTokenPlayer::ChooseTeamPlayerToSwap(const DCricketer& chosen) {
    Hide(btnOverlaySwap);
    Show(offer);
    cardChosenSwap->Set(&chosen);
    FlipIn(cardChosenSwap->Self());
    txtGoldPrice->text = std::to_string(SwapPrice(chosen));
    // Holds a reference, so the chosen cricketer must live for as long as the button keeps this
    // action.
    btnSwap->SetAction([this, &chosen] { DoPlayerSwap(chosen); });

    const Campaign& campaign = CC::Campaign();
    // The swap is made on a copy; the career's squad stays as it is until `DoPlayerSwap`.
    Squad preview = campaign.squad;
    preview.SwapPlayerToken(*tokenCricketer_, chosen);
    const auto team = campaign.TeamWith(preview.players);
    teamInfo->Setup(*team);
    ShowDifference(*txtOvrDiff, team->info->GetOvr() - campaign.GetOverall(), 0);
    ShowDifference(*txtOvrBatDiff, team->info->GetBatOvr() - campaign.GetOverallBat(), 0.03f);
    ShowDifference(*txtOvrBowlDiff, team->info->GetBowlOvr() - campaign.GetOverallBowl(), 0.06f);
}

void Menu_SwapTokenPlayer::ShowDifference(engine::Text& text, int difference, float delaySeconds) {
    constexpr float kRise = 10, kRiseSeconds = 0.6f;
    // The format writes the sign: 2 becomes "+2" and -3 stays "-3". No difference leaves the text
    // empty, so its colour does not matter.
    text.text = difference == 0 ? "" : fmt::format("{:+}", difference);
    text.color = difference > 0 ? gainColor : lossColor;
    engine::CancelTweens(text.Self());
    // Choosing again within the 0.6 seconds would catch the text halfway, so it is put back at
    // rest before it rises anew from 10 below.
    text.Self().SetLocalPosition(engine::Vec3{0});
    engine::TweenFromOffset(text.Self(), -engine::kUp * kRise, kRiseSeconds,
                            {.ease = engine::Ease::InOutCirc, .delay = delaySeconds});
}

void Menu_SwapTokenPlayer::DoPlayerSwap(const DCricketer& chosen) {
    if (!CC::Current().HasGold(SwapPrice(chosen))) return Flow().PopupBuyPacks();
    CC::Campaign().SwapPlayer(*tokenCricketer_, chosen);
    CC::Save();
    art::PlayEffect(art::Sound::Chime);
    // Reopens the screen beneath, so that it is set up again with the changed side.
    System().ClosePopupMenu(*this, MenuSystem::Exit::Slide, MenuSystem::Beneath::Reopen);
}

}  // namespace QN
