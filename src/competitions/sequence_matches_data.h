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

    /// Keeps a deep copy of `match` as the match in progress.
    void SaveMatchProgress(const std::shared_ptr<Match>& match);

    std::string ToString() const;

    void Validate() const;
    SAVED_FIELDS(ID, matches, starsEarned, dataString, currentMatch, currentMatchData);
};

struct SeqData {
    /// The series on screen or being played.
    static inline auto& sequence = engine::PerRun<std::shared_ptr<SequenceMatchesData>>();
};
