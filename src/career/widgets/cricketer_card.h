#pragma once

#include <functional>
#include <vector>

#include "career/squad.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The head and shoulders on a card, dressed for the cricketer's country and role.
class CardPortrait : public engine::Component {
public:
    engine::Ref<engine::Image> shirt, collar, head, headgear;

    void Show(const DCricketer& cricketer);
};

/// A cricketer's card. It can be pressed only while it has a click action.
class UI_CampaignCricketerCard : public engine::Button {
public:
    using OnClick = std::function<void(const DCricketer&)>;

    engine::Ref<engine::Text> txtName, txtOverall, txtRole, txtOvrBat, txtOvrBowl;
    engine::Ref<engine::Image> imgBackground, imgFlag;
    engine::Ref<CardPortrait> portrait;
    /// The token marker.
    engine::Ref<engine::Text> txtRequired;
    engine::Ref<engine::Image> imgRequired;
    /// Exactly one of the two shows.
    engine::Ref<engine::Object> face, imgCover;
    CardsObject cards;
    /// The marker's colour, by the number of tokens still missing.
    std::vector<engine::Color> tokenFlagColors;

    UI_CampaignCricketerCard();

    /// Without a cricketer the card is covered and does nothing. Without `action` it keeps the action it had,
    /// and without `tokens` it has no marker.
    void Set(const DCricketer* cricketer, const OnClick& action = {},
             std::optional<QN::Squad::TokenCounts> tokens = {});
    /// With a marker only when the squad holds tokens of him.
    void SetWithTokensOf(const QN::Squad& squad, const DCricketer& cricketer, const OnClick& action = {});
    void ShowCover();
    void HideCover();
    void SetInteractable(bool interactableState) { interactable = interactableState; }

private:
    void ShowTokens(std::optional<QN::Squad::TokenCounts> tokens);
};

/// A side as cards, best batter first.
class UI_CampaignSquadOverview : public engine::Component {
public:
    /// Each child is a card.
    engine::Ref<engine::Object> cardParent;

    void Setup(QN::Cricketers cricketers, const UI_CampaignCricketerCard::OnClick& onClick = {});
};

/// Gives the cards below `parent` one holder each, with his count; the cards left over are covered.
void LayOutTokenCards(const engine::Object& parent, const std::vector<QN::Squad::Tokens>& holders,
                      const UI_CampaignCricketerCard::OnClick& onClick);
