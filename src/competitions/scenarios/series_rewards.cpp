/*
 * Pays for a finished series with credits and a trophy. RewardCompleteSeries does not test that
 * the series is complete, so the caller must. Calls may be repeated: the achievement flags and the
 * trophy list in PlayerData show what was already given.
 */
#include "competitions/scenarios/series_rewards.h"

#include <algorithm>
#include <utility>

#include "data/master_list.h"
#include "engine/base/wall_clock.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/gpg_str.h"

namespace {

constexpr int kSeriesCredits = 100;
constexpr int kAllStarsCredits = 200;

// The flag is passed as a pointer to member, so the callback looks it up in PlayerData::ach when
// the answer comes, not when the offer is made.
void OfferAchievement(bool isEarned, const std::string& key, bool AchivementData::*flag, int credits) {
    // The screen refreshes several times before the first answer comes, and only that one pays.
    PlayerData::SetAchievement(isEarned && !(*PlayerData::ach.*flag), key, 100, [=](bool) {
        if (!std::exchange(*PlayerData::ach.*flag, true)) PlayerData::credits += credits;
    });
}

void AwardTrophy(const SequenceMatchesData& series) {
    const auto& leagues = MasterList::masterList->leagues;
    // A series is tied to its league by name: its ID must equal League::name, or no trophy is
    // given.
    const auto league = std::ranges::find(leagues, series.ID, &League::name);
    if (league == leagues.end()) return;
    if (std::ranges::count(PlayerData::trophies, league->ID, &Trophy::tournamentID) > 0) return;
    // front() needs at least one match, which a complete series has.
    PlayerData::trophies.push_back(
        std::make_shared<Trophy>(Trophy{.tournamentID = league->ID,
                                        .teamID = series.matches.front()->match->chasing->team->ID,
                                        .dateWon = Trophy::ToFileTime(engine::WallClock::Now())}));
    SaveLoad::Save();
}

}  // namespace

void RewardCompleteSeries(const SequenceMatchesData& series) {
    OfferAchievement(true, GPGStr::ach_Subcontinent, &AchivementData::hasWonSubcontinent, kSeriesCredits);
    OfferAchievement(series.starsEarned == series.StarsOnOffer(), GPGStr::ach_SubcontinentStars,
                     &AchivementData::hasGotAllStarsSubcontinent, kAllStarsCredits);
    AwardTrophy(series);
}
