/*
 * Lays out one season of the campaign as a grid of match buttons and celebrates a season once it
 * is finished. `Focus` starts at the career's current season and wires the paging buttons, which
 * call `SetupSeason` again with a neighbouring index. `SetupSeason` rebuilds the grid from the
 * campaign, and a playable match leads to its confirmation popup.
 */
#include "career/menus/menu_campaign.h"

#include <fmt/core.h>

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "career/widgets/prototypes.h"

namespace QN {
namespace {

std::string ButtonText(const CampaignMatch& cm, bool playable) {
    // Both numbers count from 0 and the match is padded to two digits: season 0, index 4 gives
    // "1-05".
    const std::string name = fmt::format("{}-{:02}", cm.season + 1, cm.index + 1);
    if (!playable) return name;
    return fmt::format("{}\nOVR {}\nGOLD: {}\n{}\nPLAY!", name, cm.opponentOverall, cm.rewardGold,
                       cm.rewardTokensCount > 0 ? "tokens" : "");
}

float Progress(const Campaign& campaign, int season) {
    if (season == campaign.season) return campaign.GetCurrentSeasonProgress();
    // Seasons already behind the career are full, later ones empty.
    return season < campaign.season ? 1 : 0;
}

}  // namespace

void Menu_Campaign::Open(const Parameters& parameters) {
    // Taken after the opening's own focus, so that the celebration waits until the rewards have closed.
    comingFromResults_ = false;
    MenuGroup::Open(parameters);
    Take(parameters, 0, comingFromResults_);
}

void Menu_Campaign::Focus() {
    SetupSeason(CC::Campaign().season);
    btnPrevSeason->SetAction([this] { SetupSeason(std::max(0, currentSeason_ - 1)); });
    // Has no upper bound of its own: `SetupSeason` hides this button once the career's current
    // season is reached.
    btnNextSeason->SetAction([this] { SetupSeason(currentSeason_ + 1); });
    btnPlayNext->SetAction([] { Flow().PopupConfirmPlayMatch(CC::Campaign().GetNextMatch()); });
    // The flag is read and cleared only when coming from a result, so a season's end waits for
    // such a visit and is then celebrated once.
    if (comingFromResults_ && std::exchange(Campaign::finishedSeason, false)) Flow().PopupSeasonComplete();
    MenuGroup::Focus();
}

void Menu_Campaign::SetupSeason(int seasonIndex) {
    const Campaign& campaign = CC::Campaign();
    currentSeason_ = seasonIndex;
    Show(btnPrevSeason, seasonIndex > 0);
    Show(btnNextSeason, seasonIndex < campaign.season);
    txtSeasonName->text = fmt::format("SEASON {:02}", seasonIndex + 1);
    progressBar->fillAmount = Progress(campaign, seasonIndex);
    // The cast cuts the fraction off: 0.297 shows as 29%.
    txtSeasonProgress->text = fmt::format("{}%", static_cast<int>(progressBar->fillAmount * 100));

    // The copies of the season shown before must go first, or the new ones would be added to them.
    RemoveCopies(*prototypeMatchButton);
    gridMatches->ScrollTo(0);
    for (int index = 0; index < campaign.GetMatchesInSeason(seasonIndex); ++index) {
        const CampaignMatch& cm = campaign.GetMatch(seasonIndex, index);
        const bool playable = campaign.IsPlayable(cm);
        auto& button = AddCopy(*prototypeMatchButton, fmt::format("match_{}", index));
        button.Setup(cm, ButtonText(cm, playable), index + 1, playable, campaign.HasCompletedMatch(cm));
        if (!playable) continue;
        // Captures a copy of the match, not the loop's reference into the campaign.
        button.SetAction([cm] { Flow().PopupConfirmPlayMatch(cm); });
        gridMatches->Reveal(button.Self());
    }
}

void Menu_SeasonComplete::Open(const Parameters& parameters) {
    constexpr float kCelebrationSeconds = 5.5f;
    MenuGroup::Open(parameters);
    btnContinue->SetAction([this] { Dismiss(); });
    animationCelebration->Trigger();
    SlideInLate(btnContinue->Self(), kCelebrationSeconds);
}

}  // namespace QN
