#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Match;
struct TeamInfo;
struct TournamentPool;

/// The texts that `DisplayTextData` shows. Each is empty-handed for a keyword it does not know.
namespace display_keywords {

/// "teamname", and "playerlist" ending in "lastonly", "full" or "pref", with "firstxi" for the first eleven.
std::optional<std::string> TeamText(std::string_view keyword, const TeamInfo& team);
/// "score" and "overs", of the chase or else of the first innings.
std::optional<std::string> MatchText(std::string_view keyword, const Match& match, bool ofChase);
/// "grouplist_N", "matchlist_N", "finallist_N" and "matchresult_final".
std::optional<std::string> TournamentText(std::string_view keyword, const TournamentPool& pool);

}  // namespace display_keywords
