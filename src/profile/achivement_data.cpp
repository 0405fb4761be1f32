/*
 * Builds the achievement table from the saved flags and counts, and keeps each row's progress.
 * AddMissingRows lists every achievement and hands each to AddNew, which skips ids already
 * present, so it serves both a new player and an older profile. Later progress arrives through
 * SetAchievement, which can only raise a row, and RetryAchievements sends the whole table to
 * PlayerData.
 */
#include "profile/achivement_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "profile/player_data.h"
#include "services/gpg_str.h"

namespace {

// The counts are doubles, so 7 of 14 gives 0.5 and not 0; 12,000 of 10,000 is held to 1. needed
// must not be 0.
double Share(double done, double needed) {
    return std::clamp(done / needed, 0.0, 1.0);
}

}  // namespace

std::shared_ptr<AchivementData> AchivementData::Fresh() {
    auto fresh = std::make_shared<AchivementData>();
    // With no flag set, no sides listed and both counts 0, every row starts at 0.
    fresh->AddMissingRows(0, 0);
    return fresh;
}

void AchivementData::LoadNewAchievementFormat() {
    // PlayerData::statistics must be set by now. Missing rows go in first so that the retry
    // reports them too.
    AddMissingRows(PlayerData::statistics->overallRuns, PlayerData::trophies.size());
    RetryAchievements();
}

void AchivementData::AddNew(AchievementInfo row) {
    // The projection reads GPGID through each shared_ptr. A row already there keeps its completion
    // and its texts.
    if (std::ranges::count(achievements, row.GPGID, &AchievementInfo::GPGID) > 0) return;
    achievements.push_back(std::make_shared<AchievementInfo>(std::move(row)));
}

void AchivementData::SetAchievement(std::string_view id, double completion) {
    const auto row = std::ranges::find(achievements, id, &AchievementInfo::GPGID);
    if (row == achievements.end()) return;
    // The value is narrowed to float, so 0.3 is kept as about 0.300000012. A NaN passes the clamp
    // but fails the comparison below, which leaves the row alone.
    const auto reached = static_cast<float>(std::clamp(completion, 0.0, 1.0));
    if ((*row)->completion < reached) (*row)->completion = reached;
}

void AchivementData::RetryAchievements() const {
    // Rows at 0 are sent as well. The loop walks the table itself, so the call must not add rows
    // to it.
    for (const auto& row : achievements) PlayerData::SetAchievement(true, row->GPGID, row->completion);
}

std::string AchivementData::ToString() const {
    std::string text;
    for (const auto& row : achievements) {
        // Fifteen digits hide rounding noise: 0.07 * 100 is 7.000000000000001 but prints as 7.
        text += fmt::format("\n{} ({:.15g} %)", row->achievementName, row->completion * 100);
    }
    return text;
}

void AchivementData::Validate() const {
    // Far more than the game has ever had, and few enough to compare every row with every other.
    constexpr size_t kMostRows = 1000;
    nrbf::Require(achievements.size() <= kMostRows, "The achievement table is too long");
    for (const auto& row : achievements) {
        // A NaN would stay for good, since SetAchievement's comparison with it is always false.
        nrbf::Require(std::isfinite(row->completion), "An achievement's completion is not a number");
    }
}

// A flag becomes 0 or 1 and a count becomes a share, so a row that an older profile lacks starts
// with what the player has already done. Rows already present are not recomputed.
void AchivementData::AddMissingRows(int lifetimeRuns, size_t trophyCount) {
    const auto add = [&](const std::string& id, double completion, const char* name,
                         const char* description) {
        AddNew({id, name, description, completion});
    };
    // The id alone decides whether a row is missing; changing one would add a second row beside
    // the saved one.
    add(GPGStr::ach_Centurion, hasCenturion, "Centurion", "Score a century with a batter");
    add(GPGStr::ach_WorldChampions, hasWonCWC, "World Champions", "Win the World Championship");
    add(GPGStr::ach_hasWonWithoutLosingWicket, hasWonWithoutLosingWicket, "Credit to the Openers",
        "Chase down the target without losing a wicket");
    add(GPGStr::ach_UnbeatableWorldChampions, hasWonCWCUnbeaten, "Unbeatable World Champions",
        "Win the World Championship without losing a single match");
    // This counts entries, so the list must hold each side once: 7 sides give 0.5.
    add(GPGStr::ach_Globetrotter, Share(teamsUsedInCWC.size(), kChampionshipNations), "Globetrotter",
        "Play a World Championship match with all 14 nations");
    add(GPGStr::ach_StarCenturion, hasStarCenturion, "Star-powered Century",
        "Score a century with a star batter (overall > 90)");
    add(GPGStr::ach_ChampionOfChampions, Share(teamsWonCWCWith.size(), kChampionshipNations),
        "Champion of Champions", "Win the World Championship with all 14 nations");
    add(GPGStr::ach_hasFinishedCWCMatch, hasFinishedCWCMatch, "On the World Stage",
        "Finish your first World Championship match");
    add(GPGStr::ach_hasLostCWC, hasLostCWC, "A Worthy Performance",
        "Completed a World Championship run unsuccesfully");
    add(GPGStr::ach_hasBoughtTeamCWC, hasBoughtTeamCWC, "Big Money Spender",
        "Buy a Premium team for the World Championship");
    add(GPGStr::ach_hasCrackedScreen, hasCrackedScreen, "Cracked the Screen",
        "Hit the side-screens with a massive six");
    add(GPGStr::ach_hasWonCWCFinalLegendary, hasWonCWCFinalLegendary, "Legen... wait for it...",
        "Win the World Championship Final on Legend difficulty");
    add(GPGStr::ach_Fifty, hasFifty, "Halfway Milestone", "Score a Fifty with a batter");
    add(GPGStr::ach_hasWonAUSENGINDTriangular, hasWonAUSENGINDTriangular, "Triangular Champion",
        "Win the Australia-England-India ODI Tri-Series");
    add(GPGStr::ach_hasWonAUSENGINDTriangularFinalLegendary, hasWonAUSENGINDTriangularFinalLegendary,
        "Triangular Dominance", "Win the Australia-England-India ODI Tri-Series Final on Legend difficulty");
    add(GPGStr::ach_Runmaker, Share(lifetimeRuns, kRunmakerRuns), "Runmaker", "Score 10,000 runs");
    add(GPGStr::ach_hasGotOutFor49or99, hasGotOutFor49or99, "So close...", "Get out on 49* or 99*");
    add(GPGStr::ach_NPLWin, hasWonNPL, "Champions of India", "Win the NPL");
    add(GPGStr::ach_NPLWinMumbaiLegend, hasWonNPLMumbaiLegend, "Real-World NPL 2015 Champions",
        "Win NPL 2015 with Mumbai, on Legend difficulty");
    add(GPGStr::ach_AsiaCupWin, hasWonAsiaCup, "Champions of Asia", "Win the Asia Cup");
    add(GPGStr::ach_AsiaCupWinAfgLegend, hasWonAsiaCupAfgLegend, "Asian Underdogs",
        "Win the Asia Cup Final with Afghanistan, on Legend difficulty");
    add(GPGStr::ach_Ashes3Stars, hasAshes3Stars, "Check All The Boxes",
        "Earn all 3 stars in an Ashes Scenario");
    add(GPGStr::ach_WorldT2Win, hasWonWorldT2, "World T2 Champion", "Win the World T2 Championship");
    // Taken from the number of trophies, not from won5Trophies: 3 trophies give 0.6.
    add(GPGStr::ach_5Trophies, Share(trophyCount, kCollectorTrophies), "Trophy Collector",
        "Win 5 trophies across all game modes");
    add(GPGStr::ach_AussieBash, hasWonAussieBash, "Aussie Pride", "Win the Aussie Bash competition");
    add(GPGStr::ach_Subcontinent, hasWonSubcontinent, "Subcontinent XI Champions",
        "Dominate the world by winning all matches in the Subcontinent vs World mode.");
    add(GPGStr::ach_SubcontinentStars, hasGotAllStarsSubcontinent, "Subcontinent XI Perfect Score",
        "Get 3 stars for every challenge in Subcontinent XI vs World mode.");
    add(GPGStr::ach_IPL2016, hasWonIPL2016, "NPL 2016 Champion", "Win the NPL 2016 Championship.");
    // An older profile gets a missing row at the end of its table, wherever the call stands here.
    // The order can therefore differ between players, so look rows up by id and not by position.
    add(GPGStr::ach_WBash, hasWonWBash, "W Bash Champion", "Win the 2016 W Bash Tournament");
}
