/*
 * Writes a team's name, logo and ratings onto its displays, from either the team's own figures or
 * the campaign's. The info and campaign displays treat their logo and labels as optional, so one
 * class can serve layouts that leave some out.
 */
#include "career/widgets/team_cards.h"

#include <fmt/core.h>

#include "career/campaign.h"

namespace {

constexpr float kUnlitAlpha = 0.1f;

void Write(const engine::Ref<engine::Text>& optionalText, std::string words) {
    if (optionalText) optionalText->text = std::move(words);
}

}  // namespace

int UI_TeamInfo::LitStars(int ovr) {
    // The cast drops the fraction: 90 gives 5.4 - 0.8 = 4.6, so 4 stars, and 100 gives 5.2, so 5.
    // A rating of 0 gives -0.8, which becomes 0.
    return static_cast<int>(static_cast<float>(ovr) / 100 * 6 - 0.8f);
}

void UI_TeamInfo::Setup(const Team& team) {
    if (logo) logo->picture = team.logoSprite;
    Write(txtName, team.info->name);
    ChangeOveralls(team.info->GetOvr(), team.info->GetBatOvr(), team.info->GetBowlOvr());
}

void UI_TeamInfo::ChangeOveralls(int ovr, int bat, int bowl) {
    Write(overall, std::to_string(ovr));
    Write(ovrBat, fmt::format("{} BATTING", bat));
    Write(ovrBowl, fmt::format("{} BOWLING", bowl));
    // Changes the alpha alone, so the stars keep their own colour.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color.a = i < LitStars(ovr) ? 1 : kUnlitAlpha;
}

void UI_CampaignTeamDisplay::Set(const QN::Campaign& campaign) {
    const Team& team = campaign.GetTeam();
    if (sprLogo) sprLogo->picture = team.logoSprite;
    Write(txtName, team.info->name);
    Write(txtOverall, fmt::format("{:02}", campaign.GetOverall()));
    Write(txtOvrBat, fmt::format("{:02} BATTING", campaign.GetOverallBat()));
    Write(txtOvrBowl, fmt::format("{:02} BOWLING", campaign.GetOverallBowl()));
}

void QN::UI_ButtonTeamSelect::Setup(const Team& team, std::function<void(int)> teamSelect) {
    imgTeam->picture = team.logoSprite;
    txtTeamName->text = team.info->name;
    teamID = team.info->ID;
    // An empty function can't be called, so without one the button is not pressable.
    interactable = teamSelect != nullptr;
    SetAction([this, teamSelect] { teamSelect(teamID); });
}
