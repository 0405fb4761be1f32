/*
 * Rates a side from its first eleven players. Batting and bowling are each the mean of the best
 * few ratings, and the overall rating lies halfway between them. The whole-number getters work the
 * skills out afresh, so calling one also overwrites the stored values.
 */
#include "data/team_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "data/d_cricketer.h"

namespace {

constexpr int kBattersCounted = 7;
constexpr int kBowlersCounted = 6;

float MeanOfBest(const TeamInfo& team, int count, int (Cricketer::*rating)() const) {
    std::array<int, TeamInfo::kPlayersInSide> ratings;
    for (size_t i = 0; i < ratings.size(); ++i) {
        // Throws before the caller assigns its result, so the stored skill keeps its old value.
        if (i >= team.cricketers.size() || !team.cricketers[i])
            throw std::out_of_range(fmt::format("The team \"{}\" is short of eleven players", team.name));
        ratings[i] = std::invoke(rating, team.cricketers[i]);
    }
    // Sorts the copied ratings, not the squad, whose order is the batting order.
    std::ranges::sort(ratings, std::greater{});
    return std::accumulate(ratings.begin(), ratings.begin() + count, 0.f) / count;
}

int Floor(float skill) {
    // Skills of 80 and 71 give 75.5 overall, which is shown as 75.
    return static_cast<int>(std::floor(skill));
}

}  // namespace

float TeamInfo::CalculateBattingSkill() {
    return battingSkill = MeanOfBest(*this, kBattersCounted, &Cricketer::GetBattingOvr);
}

float TeamInfo::CalculateBowlingSkill() {
    return bowlingSkill = MeanOfBest(*this, kBowlersCounted, &Cricketer::GetBowlingOvr);
}

float TeamInfo::CalculateOverall() {
    return (CalculateBattingSkill() + CalculateBowlingSkill()) * 0.5f;
}

int TeamInfo::GetOvr() {
    return Floor(CalculateOverall());
}

int TeamInfo::GetBatOvr() {
    return Floor(CalculateBattingSkill());
}

int TeamInfo::GetBowlOvr() {
    return Floor(CalculateBowlingSkill());
}

std::vector<const DCricketer*> TeamInfo::GetDCricketers() const {
    return DCricketer::BuildList(cricketers);
}
