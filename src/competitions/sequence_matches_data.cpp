/*
 * Keeps the player's progress in a series: the merged matches, the stars, the match last chosen
 * and the state of the one in progress. StartMatch puts a copy of the authored match into
 * currentMatchData and shares it with MatchData; MatchFinished marks it complete and recounts the
 * stars. PlayedScenario then tells other code whether the match held by MatchData belongs to this
 * series.
 */
#include "competitions/sequence_matches_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/debug.h"
#include "data/object_copier.h"
#include "profile/player_data.h"

void SequenceMatchesData::SetCurrentMatch(int index) {
    if (nrbf::IsIndex(index, matches)) currentMatch = index;
}

bool SequenceMatchesData::IsUnderWay() const {
    return currentMatchData && currentMatchData->isMatchStarted && !currentMatchData->isMatchComplete;
}

bool SequenceMatchesData::IsOpen(int index) const {
    // The index test comes first and guards the lookup, so an index outside the list counts as not
    // open.
    return nrbf::IsIndex(index, matches) && starsEarned >= matches[index]->starsRequired;
}

void SequenceMatchesData::StartMatch(int index) {
    const int previous = currentMatch;
    SetCurrentMatch(index);
    // Kept, it would be judged by the other match's goals.
    if (currentMatch != previous) ClearLastPlayedMatch();
    // SaveMatchProgress clones, so play does not alter the authored match and a later start finds
    // it fresh.
    if (!currentMatchData) SaveMatchProgress(GetCurrentMatch()->match);
    // Both pointers now share one object, so what play changes through MatchData shows in the
    // series as well.
    MatchData::match = currentMatchData;
    // Until play sets this again, IsUnderWay is false and the match can be swapped for another
    // without asking.
    MatchData::match->isMatchStarted = false;
    PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
}

void SequenceMatchesData::MatchFinished() {
    // The finished match is kept, not cleared, so LastPlayedMatch still returns it.
    if (currentMatchData) currentMatchData->isMatchComplete = true;
    RecountStars();
}

void SequenceMatchesData::LoadMatchesNew(const std::vector<std::shared_ptr<StarredMatch>>& newMatchesList) {
    // Loops over a copy of the list, because the argument may be `matches` itself, which
    // AddNewMatch can grow during the loop.
    for (const auto& authored : std::vector(newMatchesList)) AddNewMatch(authored);
}

// An equal or lower version leaves the stored match and its stars alone. starsEarned is not
// touched here, so RecountStars has to follow a merge that may have reset stars.
void SequenceMatchesData::AddNewMatch(const std::shared_ptr<StarredMatch>& authored) {
    const auto stored = std::ranges::find(matches, authored->id, &StarredMatch::id);
    if (stored == matches.end()) {
        Debug::LogError("ADD NEW MATCH " + authored->ToString());
        matches.push_back(authored);
    } else if ((*stored)->version < authored->version) {
        Debug::LogError(
            fmt::format("REPLACE OLD VERSION ({}) WITH MATCH {}", (*stored)->version, authored->ToString()));
        *stored = std::make_shared<StarredMatch>(*authored);
        (*stored)->bestStar = 0;
        // Play from the old situation must not be judged by the new goals.
        if (stored - matches.begin() == currentMatch) ClearLastPlayedMatch();
    }
}

// An unknown id is ignored. The total is left to RecountStars.
void SequenceMatchesData::SetStars(const std::string& id, int stars) {
    const auto match = std::ranges::find(matches, id, &StarredMatch::id);
    if (match != matches.end()) (*match)->SetStar(stars);
}

void SequenceMatchesData::RecountStars() {
    // Summed afresh, so repeated calls cannot count a star twice.
    starsEarned = 0;
    for (const auto& match : matches) starsEarned += match->bestStar;
}

void SequenceMatchesData::SaveMatchProgress(const std::shared_ptr<Match>& match) {
    currentMatchData = ObjectCopier::Clone(match);
}

std::string SequenceMatchesData::ToString() const {
    auto text = fmt::format("{0} with {1} matches\n +  {0}", ID, matches.size());
    for (const auto& match : matches) text += "\n" + match->ToString();
    return text;
}

void SequenceMatchesData::Validate() const {
    // An empty series is valid only in its initial state; otherwise currentMatch must be a real
    // index, since GetCurrentMatch relies on it.
    const bool unplayedAndEmpty = matches.empty() && currentMatch == 0 && !currentMatchData;
    nrbf::Require(unplayedAndEmpty || nrbf::IsIndex(currentMatch, matches),
                  "The current match is not in the series");
}

const StarredMatch* SeqData::PlayedScenario() {
    // Practice leaves the kind of competition as it finds it, so the match's own name has the last word.
    const bool isScenario = PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence &&
                            sequence && sequence->currentMatchData && MatchData::match &&
                            MatchData::match->tournamentName == sequence->ID;
    // The pointer does not own the match, so it should not be kept across a merge, which may
    // replace that match.
    return isScenario ? sequence->GetCurrentMatch().get() : nullptr;
}
