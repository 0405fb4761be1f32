#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/rules/match.h"
#include "platform/games_service.h"

/// An innings on a daily batting board.
struct LeaderboardBatterStatObject {
    std::string username;
    int cricketerID = 0;
    int runs = 0;
    int balls = 0;
    int teamID = 0;
    int oppenentID = 0;
    Match::DifficultyMode difficulty = Match::DifficultyMode::Legend;

    /// Reads a score tagged "cricketer-balls-team", optionally followed by "-difficulty-opponent". Nothing
    /// when the tag is not of that form or names nobody in the roster.
    static std::optional<LeaderboardBatterStatObject> FromScore(const std::string& userName,
                                                                const platform::Score& score);
};

/// One row of a daily batting board. Every widget is optional.
class UI_WorldT20BatterStats : public engine::Component {
public:
    engine::Ref<engine::Text> username, firstname, lastname, score, strikerate;
    engine::Ref<engine::Image> teamLogo;
    /// Shown once the row's team is known.
    engine::Ref<engine::Object> batterObject;
    LeaderboardBatterStatObject thisGuyStats;

    /// A score that cannot be read leaves the row as it is.
    void SetData(const std::string& userName, const platform::Score& playerScore);
    void SetValues(LeaderboardBatterStatObject stats);

private:
    engine::Routine WaitThenApplyValues(LeaderboardBatterStatObject stats);
};
