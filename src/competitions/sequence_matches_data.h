#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/starred_match.h"
#include "engine/base/per_run.h"

/// A scenario series and the player's progress in it.
struct SequenceMatchesData {
    std::string ID;
    std::vector<std::shared_ptr<StarredMatch>> matches;
    int starsEarned = 0;
    /// Scenario text that takes the place of the built-in one.
    std::string dataString;
    /// Index of the match last chosen.
    int currentMatch = 0;
    /// The match in progress; null when there is none.
    std::shared_ptr<Match> currentMatchData;

    /// Ignores an index outside the list.
    void SetCurrentMatch(int index);
    const std::shared_ptr<StarredMatch>& GetCurrentMatch() const { return matches.at(currentMatch); }
    const std::shared_ptr<Match>& LastPlayedMatch() const { return currentMatchData; }
    void ClearLastPlayedMatch() { currentMatchData = nullptr; }

    /// Whether the match in progress has begun and not ended. One that was only chosen has nothing to lose.
    bool IsUnderWay() const;
    /// Whether the series has the stars that this match asks for.
    bool IsOpen(int index) const;
    /// Its last match, of at least two, has a star.
    bool IsComplete() const { return matches.size() >= 2 && matches.back()->bestStar >= 1; }
    int StarsOnOffer() const { return StarredMatch::kMostStars * static_cast<int>(matches.size()); }

    /// Hands that match to `MatchData`. It goes on if it is the one in progress; any other in progress is
    /// dropped.
    void StartMatch(int index);
    void MatchFinished();

    /// Merges authored matches in: new ids are appended, and a higher version replaces a match and its stars.
    void LoadMatchesNew(const std::vector<std::shared_ptr<StarredMatch>>& newMatchesList);
    void AddNewMatch(const std::shared_ptr<StarredMatch>& authored);
    void SetStars(const std::string& id, int stars);
    void RecountStars();

    /// Keeps a deep copy of `match` as the match in progress.
    void SaveMatchProgress(const std::shared_ptr<Match>& match);

    std::string ToString() const;

    void Validate() const;
    SAVED_FIELDS(ID, matches, starsEarned, dataString, currentMatch, currentMatchData);
};

struct SeqData {
    /// The scenario that `MatchData` holds; null for any other kind of match.
    static const StarredMatch* PlayedScenario();

    /// The series on screen or being played.
    static inline auto& sequence = engine::PerRun<std::shared_ptr<SequenceMatchesData>>();
};
