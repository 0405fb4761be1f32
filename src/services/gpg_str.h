/*
 * Ties each identifier to a key that serves as its first value, its place in a registry and the
 * last part of its deployment setting. The members are set up during static initialization, each
 * through a call of Declare that registers a string and returns a read-only reference to it.
 * Configure later walks the registry and replaces the strings in place, so code that reads through
 * a member sees the deployment's value without asking for it again.
 */
#pragma once

#include <string>

/// The games service's identifiers of the achievements and leaderboards. Each is its own name until
/// `Configure` takes the deployment's.
class GPGStr {
    // Returns a const reference while the registry keeps a writable pointer, which leaves
    // Configure as the one way to change a value. The key "ach_Fifty" is looked up as
    // "gamesService.ids.ach_Fifty", so renaming a key means renaming the setting too. The registry
    // holds one pointer per key, so keys have to be unique.
    static const std::string& Declare(const char* key);

public:
    // Has to run before an identifier is used with the service. A copy of a string taken earlier
    // keeps the bare key.
    static void Configure();

    // The & matters: a plain auto would copy the key at startup, and Configure would never reach
    // that copy.
    static inline const auto& ach_WorldChampions = Declare("ach_WorldChampions");
    static inline const auto& ach_Centurion = Declare("ach_Centurion");
    static inline const auto& ach_hasWonWithoutLosingWicket = Declare("ach_hasWonWithoutLosingWicket");
    static inline const auto& ach_UnbeatableWorldChampions = Declare("ach_UnbeatableWorldChampions");
    static inline const auto& ach_Globetrotter = Declare("ach_Globetrotter");
    static inline const auto& ach_StarCenturion = Declare("ach_StarCenturion");
    static inline const auto& ach_ChampionOfChampions = Declare("ach_ChampionOfChampions");
    static inline const auto& ach_hasFinishedCWCMatch = Declare("ach_hasFinishedCWCMatch");
    static inline const auto& ach_hasLostCWC = Declare("ach_hasLostCWC");
    static inline const auto& ach_hasBoughtTeamCWC = Declare("ach_hasBoughtTeamCWC");
    static inline const auto& ach_hasCrackedScreen = Declare("ach_hasCrackedScreen");
    static inline const auto& ach_hasWonCWCFinalLegendary = Declare("ach_hasWonCWCFinalLegendary");
    static inline const auto& ach_Fifty = Declare("ach_Fifty");
    static inline const auto& ach_hasWonAUSENGINDTriangular = Declare("ach_hasWonAUSENGINDTriangular");
    static inline const auto& ach_hasWonAUSENGINDTriangularFinalLegendary =
        Declare("ach_hasWonAUSENGINDTriangularFinalLegendary");
    static inline const auto& ach_Runmaker = Declare("ach_Runmaker");
    static inline const auto& ach_hasGotOutFor49or99 = Declare("ach_hasGotOutFor49or99");
    static inline const auto& ach_NPLWin = Declare("ach_NPLWin");
    static inline const auto& ach_NPLWinMumbaiLegend = Declare("ach_NPLWinMumbaiLegend");
    static inline const auto& ach_AsiaCupWin = Declare("ach_AsiaCupWin");
    static inline const auto& ach_AsiaCupWinAfgLegend = Declare("ach_AsiaCupWinAfgLegend");
    static inline const auto& ach_WorldT2Win = Declare("ach_WorldT2Win");
    static inline const auto& ach_Ashes3Stars = Declare("ach_Ashes3Stars");
    static inline const auto& ach_5Trophies = Declare("ach_5Trophies");
    static inline const auto& ach_AussieBash = Declare("ach_AussieBash");
    static inline const auto& ach_Subcontinent = Declare("ach_Subcontinent");
    static inline const auto& ach_SubcontinentStars = Declare("ach_SubcontinentStars");
    static inline const auto& ach_IPL2016 = Declare("ach_IPL2016");
    static inline const auto& ach_WBash = Declare("ach_WBash");

    // Leaderboards share the registry with the achievements. A table indexed by one of these
    // values must be filled and read on the same side of Configure, since the value changes there.
    static inline const auto& leaderboard_CWC_Average = Declare("leaderboard_CWC_Average");
    static inline const auto& leaderboard_CWC_HighestBatterScore =
        Declare("leaderboard_CWC_HighestBatterScore");
    static inline const auto& leaderboard_CWC_XP = Declare("leaderboard_CWC_XP");
    static inline const auto& leaderboard_Runs = Declare("leaderboard_Runs");
    static inline const auto& leaderboard_Matches = Declare("leaderboard_Matches");
    static inline const auto& leaderboard_WorldT20Batters = Declare("leaderboard_WorldT20Batters");
    static inline const auto& leaderboard_IPL2016Batters = Declare("leaderboard_IPL2016Batters");
    static inline const auto& leaderboard_IPL2022Batters = Declare("leaderboard_IPL2022Batters");
    static inline const auto& leaderboard_WorldT202022Batters = Declare("leaderboard_WorldT202022Batters");
};
