/*
 * Fills the buttons for home screen destinations, season matches and daily challenges from values
 * the caller has already worked out. Whether a season match is playable or completed is passed in,
 * and the button turns those two flags into its markers.
 */
#include "career/widgets/match_buttons.h"

#include <fmt/core.h>

#include "career/widgets/motion.h"
#include "engine/base/strings.h"

void UI_MapNodeButton::Set(std::string text, std::string desc, std::function<void()> action,
                           std::optional<float> progress) {
    txtHeading->text = std::move(text);
    txtDescription->text = std::move(desc);
    // Tests the label because `desc` has been moved from by now.
    QN::Show(txtDescription, !txtDescription->text.empty());
    QN::Show(progressBar, progress.has_value());
    progressBar->fillAmount = progress.value_or(0);
    SetAction(std::move(action));
}

namespace QN {

void UI_MatchGridButton::Setup(const CampaignMatch& cm, std::string_view text, int matchNumber,
                               bool isPlayable, bool hasCompleted) {
    const std::vector<std::string> lines = engine::Split(text, '\n');
    for (size_t i = 0; i < txtText.size(); ++i) {
        // Lines beyond the last label are dropped, and labels beyond the last line are cleared so
        // that a reused button keeps no old words.
        if (txtText[i]) txtText[i]->text = i < lines.size() ? lines[i] : "";
    }
    txtNumber->text = fmt::format("{:02}", matchNumber);
    goldAmount->text = cm.GetGoldString();
    tokenAmount->text = cm.GetTokenString();
    Show(rewardGold, cm.rewardGold > 0);
    Show(rewardToken, cm.rewardTokensCount > 0);

    interactable = isPlayable;
    Show(rewards, isPlayable);
    // The four conditions exclude one another, so exactly one marker shows: a completed match that
    // can't be played again is `completed`, not `replayable`.
    Show(upNext, isPlayable && !hasCompleted);
    Show(replayable, isPlayable && hasCompleted);
    Show(completed, !isPlayable && hasCompleted);
    Show(locked, !isPlayable && !hasCompleted);
}

void UI_DailyChallengeMatchButton::Setup(const CampaignMatch& cm, std::string text) {
    txtText->text = std::move(text);
    txtOverall->text = fmt::format("OVR {}", cm.opponentOverall);
    txtGold->text = cm.GetGoldString();
    txtTickets->text = std::to_string(cm.ticketPrice);
}

}  // namespace QN
