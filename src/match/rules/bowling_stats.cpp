/*
 * Finds bowlers on an innings' card, picks the best one and puts a scenario's bowlers at the top.
 */
#include "match/rules/bowling_stats.h"

#include <algorithm>

#include "data/download_teams_data.h"

std::shared_ptr<Bowler> BowlingStats::GetBowlerFromID(int id) const {
    const auto found = std::ranges::find(bowlers, id, [](const auto& b) { return b->myCricketer->id; });
    return found != bowlers.end() ? *found : nullptr;
}

std::shared_ptr<Bowler> BowlingStats::GetBestBowler() const {
    if (bowlers.empty()) return std::make_shared<Bowler>();
    // Orders by wickets, then by fewer runs: 3-27 beats both 3-40 and 2-5.
    const auto& best = *std::ranges::max_element(bowlers, [](const auto& a, const auto& b) {
        return a->wickets != b->wickets ? a->wickets < b->wickets : a->runs > b->runs;
    });
    return best->wickets > 0 ? best : bowlers.front();
}

void BowlingStats::PresetData(const std::vector<int>& IDs) {
    const auto team = bowlers.at(0)->myTeam;
    // Grows the card but never shrinks it: 7 ids on a card of 11 leave the last 4 bowlers. Added
    // slots are null until the loop fills them. The team is taken from the first bowler
    // beforehand, so the card must not be empty.
    bowlers.resize(std::max(bowlers.size(), IDs.size()));
    for (size_t i = 0; i < IDs.size(); ++i) {
        bowlers[i] = std::make_shared<Bowler>(team, DownloadTeamsData::MakeCricketer(IDs[i]));
    }
}

void BowlingStats::Validate() const {
    // An empty card fails too, as no index fits it.
    nrbf::Require(nrbf::IsIndex(currentBowler, bowlers), "The current bowler is not on the card");
}
