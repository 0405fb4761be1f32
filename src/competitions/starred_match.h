#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/star_goal.h"
#include "match/rules/match.h"

/// One match of a scenario series.
struct StarredMatch {
    static constexpr int kMostStars = 3;

    std::string id;
    std::string name;
    std::string subtitle;
    /// The template; only copies of it are played.
    std::shared_ptr<Match> match;
    /// 0 to 3.
    int bestStar = 0;
    /// The stars of the series that open this match.
    int starsRequired = 0;
    /// Data of a higher version replaces the stored match.
    int version = 0;
    std::vector<std::shared_ptr<StarGoal>> goals;

    /// Never lowers `bestStar`.
    void SetStar(int stars);
    /// Raises `bestStar` to the number of goals met, and returns it.
    int CountStarsGoals();

    std::string ToString() const;

    void Validate() const;
    SAVED_FIELDS(id, name, subtitle, match, bestStar, starsRequired, version, goals);
};
