/*
 * Shows a side's batting order as rows and lets two of them trade places. FillWhenLoaded waits for
 * the team picker, then fills cards, rows and totals. ChooseSwapPlayer only moves the two marked
 * spots; Swap reorders the squad itself, has WriteBack store the side in its competition's match,
 * and refreshes the rows.
 */
#include "match/setup/squad_selection_buttons_list.h"

#include <fmt/core.h>

#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "engine/scene/object.h"
#include "frontend/widgets/set_player_stats_card.h"
#include "match/rules/first_inning.h"
#include "profile/player_data.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void WriteRating(const engine::Ref<engine::Text>& label, int rating) {
    Write(label, std::to_string(rating));
    if (label) label->color = Cricketer::GetStatColor(rating);
}

}  // namespace

void SquadSelectPlayer::SetPlayer(const Cricketer& cricketer) {
    Write(fullNameText, cricketer.FullName());
    Write(nameText, cricketer.PrefName());
    Write(RHBText, cricketer.bat_RightHanded ? "R" : "L");
    WriteRating(ovrText, cricketer.GetBattingOvr());
    WriteRating(ovrBowlText, cricketer.GetBowlingOvr());
}

engine::Routine SquadSelectionButtonsList::FillWhenLoaded() {
    // Sampled before the wait, because ChooseSwapPlayer later overwrites these same colours and
    // rows must be able to return to them.
    defaultButtonColor_FirstXI_ = RowColor(0);
    // A career side has no substitutes.
    if (Self().ChildCount() > TeamInfo::kPlayersInSide)
        defaultButtonColor_Subs_ = RowColor(TeamInfo::kPlayersInSide);
    while (!teams->hasLoaded) co_await engine::NextFrame();
    // hasLoaded may be set with no sides found, and the cards and totals below dereference the
    // chasing side.
    if (!teams->chasing) co_return;
    ShowCard(statsCard1, chosenSwapSpot1);
    ShowCard(statsCard2, chosenSwapSpot2);
    SetNames();
    // The pickers start alongside this list, and the range depends on what they settle on.
    co_await engine::NextFrame();
    SetExpectedTarget();
}

// Tie stands for neither side: the rows are then left alone and Swap changes no squad.
std::shared_ptr<TournamentTeam> SquadSelectionButtonsList::ListedSide() const {
    if (whichOne == Match::MatchOutcome::Tie) return nullptr;
    return whichOne == Match::MatchOutcome::Chasing ? teams->chasing : teams->defending;
}

void SquadSelectionButtonsList::SetNames() {
    const auto side = ListedSide();
    for (int i = 0; side && i < Self().ChildCount(); ++i) {
        const auto& squad = side->team->cricketers;
        // Rows past the end of the squad are hidden: with 15 rows and 13 cricketers, rows 13 and
        // 14 go.
        Self().Child(i).SetActive(i < std::ssize(squad));
        if (i < std::ssize(squad)) Self().Child(i).Require<SquadSelectPlayer>().SetPlayer(*squad[i]);
    }
    TeamInfo& mine = *teams->chasing->team;
    // The casts drop the fraction, so 78.9 is shown as 78. Both totals are the chasing side's,
    // whichever side is listed.
    Write(battingOverallText, std::to_string(static_cast<int>(mine.CalculateBattingSkill())));
    Write(bowlingOverallText, std::to_string(static_cast<int>(mine.CalculateBowlingSkill())));
    SetExpectedTarget();
}

void SquadSelectionButtonsList::SetExpectedTarget() {
    if (!MatchData::match) return;
    Match& match = *MatchData::match;
    Write(expectedTargetText,
          fmt::format("{}-{}", FirstInning::GetTargetScore(match, 0), FirstInning::GetTargetScore(match, 1)));
}

void SquadSelectionButtonsList::ShowCard(const engine::Ref<SetPlayerStatsCard>& card, int index) const {
    if (card) card->SetCardData(*teams->chasing->team->cricketers.at(index));
}

// Returns a reference into the row's image, so assigning to the result recolours the row.
engine::Color& SquadSelectionButtonsList::RowColor(int row) const {
    return Self().Child(row).Require<engine::Image>().color;
}

engine::Color SquadSelectionButtonsList::RestingColor(int row) const {
    const bool isSubstitute = row >= TeamInfo::kPlayersInSide;
    if (useCustomColors) return isSubstitute ? custom_Subs : custom_UnClicked;
    return isSubstitute ? defaultButtonColor_Subs_ : defaultButtonColor_FirstXI_;
}

// From the start, picking 4, 7 and 9 sets the first spot to 4, the second to 7, then the first to
// 9. The row given up gets its resting colour back before the spot moves, as its index is lost
// afterwards.
void SquadSelectionButtonsList::ChooseSwapPlayer(int index) {
    constexpr engine::Color kFaded{0.4f, 0.4f, 0.4f, 0.4f};
    int& spot = swapReady_ ? chosenSwapSpot2 : chosenSwapSpot1;
    RowColor(spot) = RestingColor(spot);
    spot = index;
    ShowCard(swapReady_ ? statsCard2 : statsCard1, index);
    swapReady_ = !swapReady_;
    // Both, since the spot that was given up may have shared its row with the other.
    for (const int row : {chosenSwapSpot1, chosenSwapSpot2}) {
        // Fades from the resting colour and not the present one, so a row marked through several
        // picks does not grow fainter each time.
        RowColor(row) = useCustomColors ? custom_Clicked : RestingColor(row) * kFaded;
    }
    swapButton->SetActive(chosenSwapSpot1 != chosenSwapSpot2);
}

void SquadSelectionButtonsList::Swap() {
    if (const auto side = ListedSide()) {
        auto& squad = side->team->cricketers;
        // The spots stay where they are, so a second Swap undoes the first. A spot beyond the
        // squad makes at() throw before anything moves.
        std::swap(squad.at(chosenSwapSpot1), squad.at(chosenSwapSpot2));
        WriteBack(side);
    }
    // Comes after WriteBack, since the target it recalculates reads MatchData::match, which
    // WriteBack may have replaced.
    SetNames();
}

void SquadSelectionButtonsList::WriteBack(const std::shared_ptr<TournamentTeam>& side) const {
    std::shared_ptr<Match> match;
    if (PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence) {
        if (SeqData::sequence) match = SeqData::sequence->LastPlayedMatch();
    } else if (const auto& save = TournamentData::saveData; save && save->tournament) {
        match = save->GetCurrentMatch();
        save->chosenTeam = side->team;
    }
    // Without a match to write to, the new order lives only in the side's own squad, and
    // MatchData::match keeps its value.
    if (!match) return;
    (whichOne == Match::MatchOutcome::Chasing ? match->chasing : match->defending) = side;
    MatchData::match = match;
}
