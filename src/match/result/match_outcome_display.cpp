/*
 * Triggers the saving of the match when needed, then turns the finished match into one line of
 * text, worded differently for a scenario and an ordinary match. The outcome names the side that
 * won, so `Chasing` gives the winning lines.
 */
#include "match/result/match_outcome_display.h"

#include <fmt/core.h>

std::string MatchOutcomeDisplay::ResultLine(const Match& match, PlayerData::TournamentType kind) {
    const bool isScenario = kind == PlayerData::TournamentType::Sequence;
    const char* plural = match.winBy < 2 ? "" : "s";
    switch (match.outcome) {
        case Match::MatchOutcome::Chasing:
            if (isScenario) return "COMPLETED SCENARIO!";
            return match.winBy <= 0 ? "Won the match"
                                    : fmt::format("won by {} wicket{}", match.winBy, plural);
        case Match::MatchOutcome::Defending:
            return isScenario ? "FAILED SCENARIO" : fmt::format("Lost by {} run{}", match.winBy, plural);
        default: return "Match Tied";
    }
}

void MatchOutcomeDisplay::OnStart() {
    // Saving comes first because the text is read from its `finishedMatch`; with none there, the
    // label is left as it was.
    if (MatchData::match || !saveMatch->hasBeenTriggered) saveMatch->Trigger();
    if (!saveMatch->finishedMatch) return;
    textOutcome->text = ResultLine(*saveMatch->finishedMatch, PlayerData::currentTournamentType);
}
