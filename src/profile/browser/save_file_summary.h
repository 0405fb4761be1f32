#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TournamentSaveData;
struct Trophy;
struct UnlockCode;

/// What the save-file browser says about one file. Reading it leaves the profile alone.
struct SaveFileSummary {
    /// "v13.0 - 9383CR, 1250 XP"; empty for a file that is no profile.
    std::string header;
    std::string footer;
    /// Why the reading ended early; the texts hold what came before.
    std::string failure;

    static SaveFileSummary Of(const std::string& path);

    // A team or league that the game does not know shows as its number.

    static std::string PrintTeams(const std::vector<int>& teamIDs);
    static std::string PrintTournamentData(const std::vector<std::shared_ptr<TournamentSaveData>>& saves);
    static std::string PrintTournaments(const std::vector<int>& leagueIDs);
    static std::string PrintTrophies(const std::vector<std::shared_ptr<Trophy>>& trophies);
    static std::string PrintCodes(const std::vector<std::shared_ptr<UnlockCode>>& codes);
};
