/*
 * Builds the row of matches on a series screen and handles the choice of one. Populate copies the
 * template for each match and SetMatch fills the copy; StartMatch then checks the lock, asks
 * before a match under way is given up, and leaves the change to Choose. Both work on the shared
 * SeqData::sequence.
 */
#include "competitions/scenarios/ui_subcontinent_match_list.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "profile/save_load.h"

void UI_Subcontinent_MatchCircle::SetMatch(int matchIndex, const StarredMatch& m, int starsEarned) {
    index = matchIndex;
    title->text = m.name;
    // The story that follows the first line is for the detail panel.
    subtitle->text = m.subtitle.substr(0, m.subtitle.find('\n'));
    teamSprite->picture = CrestOf(*m.match->chasing);
    otherTeamSprite->picture = CrestOf(*m.match->defending);

    // With 5 stars required and 3 earned the node is locked and reads "Need 2 more"; zero or less
    // means open.
    const int starsShort = m.starsRequired - starsEarned;
    const bool isLocked = starsShort > 0;
    padlock->Self().SetActive(isLocked);
    needStars->text = isLocked ? fmt::format("Need\n{} more", starsShort) : "";
    LightStars(stars, isLocked ? 0 : m.bestStar);
    if (auto* button = Self().Get<engine::Button>()) button->interactable = !isLocked;
}

void UI_Subcontinent_MatchCircle::StartMatch() {
    const auto series = SeqData::sequence;
    if (!series->IsOpen(index)) return;
    // Choosing the match already under way loses nothing, so no question is asked.
    if (!series->IsUnderWay() || index == series->currentMatch) return Choose();
    askToDrop(*series->GetCurrentMatch(), Guard([this, series] {
        // Must come before Choose, which starts the new match only when none is under way. Saving
        // last stores both the drop and the new choice.
        series->ClearLastPlayedMatch();
        Choose();
        SaveLoad::Save();
    }));
}

void UI_Subcontinent_MatchCircle::Choose() {
    SequenceMatchesData& series = *SeqData::sequence;
    // Starting the match under way again would make it look as if it had not begun.
    if (!series.IsUnderWay()) series.StartMatch(index);
    matchDetails->Self().SetActive(true);
    matchDetails->Set(*series.GetCurrentMatch());
    onShown.Raise(index);
}

void UI_Subcontinent_MatchList::Populate(const SequenceMatchesData& data) {
    // The exchange empties the list before the old nodes are destroyed, so it holds none of them
    // while the new row is built.
    for (const auto& node : std::exchange(nodes, {})) node->Self().Destroy();
    for (int i = 0; i < std::ssize(data.matches); ++i) {
        engine::Object& copy = nodeTemplate->Self().Copy(&Self());
        copy.name = fmt::format("match_{}", i);
        // The template is hidden, so its copy has to be switched on.
        copy.SetActive(true);
        nodes.emplace_back(copy.Require<UI_Subcontinent_MatchCircle>())
            ->SetMatch(i, *data.matches[i], data.starsEarned);
    }
}
