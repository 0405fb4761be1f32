#pragma once

#include "art/ui/node.h"
#include "engine/scene/scene.h"
#include "services/adverts/watch_ad_earn_credit.h"
#include "services/adverts/watch_cross_promo.h"

/// Where the game places its adverts.
namespace scenes {

/// On the way back into an unfinished match.
void BuildAdvertisementBeforeGame(engine::Scene& scene);

/// Makes `button` open `nextScene`, with an interstitial in between when one is due.
void LeadIntoMatch(art::Node<engine::Button> button, const std::string& nextScene);

/// Makes `button` pay 25 CR for a video, as often as the player likes.
void OfferFreeCredits(art::Node<engine::Button> button);
/// Such a button, named "free_credits".
art::Node<engine::Button> AddFreeCreditsButton(engine::Object& parent);

/// A button named "double_credits": the last match's credits again for a video, once. Add it after the
/// component that books the match.
art::Node<WatchAdEarnCredit> AddDoubleCreditsButton(engine::Object& parent);

/// Lets the result screen's way out show the after-match interstitial, unless the player watched `offer`'s
/// video. Call it before wiring the button's navigation.
void ShowAdvertAfterMatch(art::Node<engine::Button> leave, WatchAdEarnCredit& offer);

/// The hidden cross-promotion panel. Its ways out trigger `onward`.
WatchCrossPromo& AddCrossPromotion(engine::Object& parent, engine::Component& onward);

}  // namespace scenes
