/*
 * Sets up a chase as plain match data for tests of the rules, and turns experience entries into
 * lines of text that can be compared whole. The constructor loads the game data before it builds
 * the match. A test can then call NewChase for a fresh match and StandAt to move the current one
 * to a given position.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/master_list.h"
#include "driver/prepared_match.h"
#include "match/rules/chase.h"
#include "support/sandbox.h"

namespace test {

/// "reason xp credits" for each entry.
inline std::vector<std::string> Described(const XPEntries& entries) {
    std::vector<std::string> lines;
    for (const auto& entry : entries)
        lines.push_back(entry->reason + " " + std::to_string(entry->amount) + " " +
                        std::to_string(entry->crReward));
    return lines;
}

/// A two-over chase of 151, with no scene.
class Chase : public testing::Test {
protected:
    Chase() {
        LoadGameData();
        NewChase();
    }

    void NewChase(Match::DifficultyMode difficulty = Match::DifficultyMode::Amateur) {
        // Both pointers are replaced together, so code that reads the global match and code that
        // uses the fixture's own see the same chase.
        MatchData::match = match = MirrorMatch(1, 2, difficulty);
        match->SetupFirstInning(150, 5);
        OpenChase(*match);
    }

    // The whole score goes to extras, so no batter's figures change. Balls are only ever added: a
    // count below those already bowled leaves the innings as it is.
    void StandAt(int score, int wickets, int balls) {
        match->chasingStats->extras = score;
        match->chasingStats->wicketsFallen = wickets;
        while (match->GetInning()->GetBallsBowled() < balls) match->GetInning()->AddBallData({});
    }

    Sandbox sandbox;
    std::shared_ptr<Match> match;
};

}  // namespace test
