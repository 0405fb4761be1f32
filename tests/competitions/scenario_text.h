/*
 * Builds the chase that the scenario tests share, as JSON, as a series text or as a parsed match.
 * Tests state only their differences as a patch, so a change to the numbers here shifts expected
 * values in both test files.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "competitions/scenarios/scenario_reader.h"

namespace test {

inline constexpr int kEngland = 4, kAustralia = 2;
// These must agree with the game data and with the ids written out in the JSON below.
inline constexpr int kPickering = 47, kWinstanley = 49, kOakden = 48, kBraddock = 23;

/// England on 30/1 need 40 in five overs, with Winstanley on strike and Oakden at the other end.
inline nlohmann::json ScenarioText(const std::string& id, const std::string& changes = "{}") {
    auto match = nlohmann::json::parse(R"({
        "name": "A chase", "version": 1, "chasing": 4, "defending": 2, "overs": 5, "allowTies": true,
        "matchType": "LimitedOvers",
        "innings": [{"teamID": 4, "wicketsFallen": 1, "extras": 2, "notOut": [1, 2],
                     "battingStats": [[47, 5, 9, 1, 0], [49, 20, 15, 2, 1], [48, 3, 4, 0, 0]]}],
        "winConditions": [{"type": "ChaseTarget", "value": 40, "secondaryValue": 6}],
        "loseConditions": [{"type": "WicketsLost", "value": 10}],
        "starGoals": [{"type": "ChaseTarget", "value": 40}, {"type": "WicketsLost", "value": 1},
                      {"type": "PlayerScore", "value": 30, "secondaryValue": 49}]})");
    match["matchID"] = id;
    // In a merge patch null deletes a key and objects merge, but a list is replaced whole, so a
    // changed innings must repeat each field it needs. The patch comes after the id and could
    // override it.
    match.merge_patch(nlohmann::json::parse(changes));
    return match;
}

inline TextAsset SeriesText(const std::vector<nlohmann::json>& matches,
                            const std::string& name = "Subcontinent") {
    return {"series.json", nlohmann::json{{"name", name}, {"matches", matches}}.dump()};
}

/// The scenario above with a JSON merge patch applied.
inline std::shared_ptr<StarredMatch> Scenario(const std::string& changes = "{}",
                                              const std::string& id = "one") {
    return ReadSeries(SeriesText({ScenarioText(id, changes)})).matches.at(0);
}

}  // namespace test
