/*
 * Fills cricketer cards with ratings, role, flag, portrait and token marker.
 * `UI_CampaignCricketerCard::Set` does the work for a single card, and the squad overview and the
 * token layout both hand their cricketers to it. The marker's text doubles as its state:
 * `ShowTokens` writes or clears it, and `HideCover` then reads it to decide whether the marker
 * shows.
 */
#include "career/widgets/cricketer_card.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "career/widgets/motion.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "frontend/widgets/flags_object.h"

namespace {

using engine::Color;

constexpr std::array kSkinTones = {Color::Hex(0xF3CDAA), Color::Hex(0xE6B48A), Color::Hex(0xC98F62),
                                   Color::Hex(0xB0764C), Color::Hex(0x8A5737), Color::Hex(0x6B4129)};

/// Where in `kSkinTones` each country's faces begin, and how many tones they span.
std::pair<int, int> SkinRange(DCricketer::eNationality nationality) {
    using enum DCricketer::eNationality;
    // In each pair the first tone plus the count must not exceed the six tones of `kSkinTones`, or
    // `at` throws for some cricketers. {3, 3} reaches tones 3 to 5.
    switch (nationality) {
        case India:
        case SriLanka:
        case Bangladesh:
        case Pakistan:
        case UAE:
        case Nepal:
        case Afghanistan: return {1, 4};
        case WestIndies: return {3, 3};
        case SouthAfrica:
        case Zimbabwe: return {0, 6};
        default: return {0, 3};
    }
}

const char* RoleName(const DCricketer& cricketer) {
    // Asked first, so a keeper reads "WK" even if he also counts as a batter. "ALL" is what
    // remains when no other test holds.
    if (cricketer.isKeeper) return "WK";
    if (cricketer.IsBatter()) return "BAT";
    return cricketer.IsBowler() ? "BOWL" : "ALL";
}

}  // namespace

void CardPortrait::Show(const DCricketer& cricketer) {
    // The national sides are the registry's first teams, in the order of the nationalities.
    if (const auto nation = MasterList::GetTeam(static_cast<int>(cricketer.Nationality) + 1)) {
        shirt->color = nation->kit.shirt;
        collar->color = nation->kit.trim;
        headgear->color = nation->kit.shirt.Shaded(0.85f);
    }
    const auto [firstTone, tones] = SkinRange(cricketer.Nationality);
    // The cricketer's number picks the tone, so he looks the same on every card. Number 10 of
    // India gets 1 + 10 % 4, tone 3.
    head->color = kSkinTones.at(firstTone + cricketer.index % tones);
    const bool wearsHelmet = cricketer.isKeeper || cricketer.IsBatter();
    headgear->picture =
        wearsHelmet ? "pictures/cards/portrait_helmet.svg" : "pictures/cards/portrait_cap.svg";
}

UI_CampaignCricketerCard::UI_CampaignCricketerCard() {
    interactable = false;
    dimsWhenDisabled = false;
}

void UI_CampaignCricketerCard::Set(const DCricketer* cricketer, const OnClick& action,
                                   std::optional<QN::Squad::TokenCounts> tokens) {
    if (!cricketer) {
        ShowCover();
        // Cards are reused, so the old action is cleared too; otherwise a covered card would still
        // hold the previous cricketer's.
        SetAction({});
        return SetInteractable(false);
    }

    txtName->text = engine::ToUpper(cricketer->FullName());
    txtOverall->text = std::to_string(cricketer->GetOvr());
    txtRole->text = RoleName(*cricketer);
    txtOvrBat->text = std::to_string(cricketer->BatOverall);
    txtOvrBowl->text = std::to_string(cricketer->BowlOverall);
    // The weaker rating is faded. Equal ratings count as better batting, so 70 and 70 fade the
    // bowling.
    const bool bowlsBetter = cricketer->BatOverall < cricketer->BowlOverall;
    txtOvrBat->color = engine::kBlack.WithAlpha(bowlsBetter ? 0.8f : 1);
    txtOvrBowl->color = engine::kBlack.WithAlpha(bowlsBetter ? 1 : 0.7f);
    imgBackground->picture = cards.GetCard(cricketer->GetOvr(), cricketer->overrideLegendary);
    imgFlag->picture = FlagsObject::Standard().GetFlag(ToString(cricketer->Nationality));
    portrait->Show(*cricketer);
    ShowTokens(tokens);
    // Has to follow `ShowTokens`, since it goes by the marker text written there.
    HideCover();

    if (!action) return;
    // The action keeps the pointer, not a copy, so the cricketer must live as long as the action
    // does.
    SetAction([action, cricketer] { action(*cricketer); });
    SetInteractable(true);
}

void UI_CampaignCricketerCard::SetWithTokensOf(const QN::Squad& squad, const DCricketer& cricketer,
                                               const OnClick& action) {
    // Passing no counts for a cricketer without an entry keeps a "0/3" marker off his card.
    Set(&cricketer, action,
        squad.ContainsToken(cricketer) ? std::optional(squad.GetTokenCounts(cricketer.index)) : std::nullopt);
}

void UI_CampaignCricketerCard::ShowTokens(std::optional<QN::Squad::TokenCounts> tokens) {
    txtRequired->text = tokens ? fmt::format("{}/{}", tokens->held, tokens->required) : "";
    if (!tokens) return;
    // More tokens than required would give a negative index, so 4 of 3 counts as none missing.
    // With 2 of 3 the colour is entry 1; a number beyond the list leaves the colour as it was.
    const int missing = std::max(tokens->Missing(), 0);
    if (missing < std::ssize(tokenFlagColors)) imgRequired->color = tokenFlagColors[missing];
}

void UI_CampaignCricketerCard::ShowCover() {
    QN::Show(imgCover);
    QN::Hide(face);
    QN::Hide(imgRequired);
}

void UI_CampaignCricketerCard::HideCover() {
    QN::Hide(imgCover);
    QN::Show(face);
    QN::Show(imgRequired, !txtRequired->text.empty());
}

void UI_CampaignSquadOverview::Setup(QN::Cricketers cricketers,
                                     const UI_CampaignCricketerCard::OnClick& onClick) {
    // Sorts the method's own copy, so the caller's batting order stays. Equal batters keep the
    // order they came in.
    std::ranges::stable_sort(cricketers, std::greater{}, &DCricketer::BatOverall);
    for (int i = 0; i < cardParent->ChildCount(); ++i) {
        engine::Object& card = cardParent->Child(i);
        // Spare cards are switched off, which also keeps the index below within the list.
        // Cricketers beyond the last card are not shown.
        card.SetActive(i < std::ssize(cricketers));
        if (card.IsActiveSelf()) card.Require<UI_CampaignCricketerCard>().Set(cricketers[i], onClick);
    }
}

void LayOutTokenCards(const engine::Object& parent, const std::vector<QN::Squad::Tokens>& holders,
                      const UI_CampaignCricketerCard::OnClick& onClick) {
    auto holder = holders.begin();
    for (UI_CampaignCricketerCard* card : parent.GetAllInChildren<UI_CampaignCricketerCard>()) {
        if (holder == holders.end()) {
            card->Set(nullptr);
        } else {
            // `required` keeps its default here, so the count reads out of `MAXTOKENS`.
            card->Set(DCricketer::GetByIndex(holder->player), onClick, QN::Squad::TokenCounts{holder->held});
            ++holder;
        }
    }
}
