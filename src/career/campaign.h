#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "career/campaign_data.h"
#include "career/club.h"
#include "career/pack_draw.h"
#include "data/team.h"

struct TournamentSaveData;
struct TournamentTeam;

namespace QN {

struct Reward {
    enum class RewardType { Gold, Ticket, PlayerToken };

    RewardType rewardType = RewardType::Gold;
    /// An amount or, for a token, a player number.
    int value = 0;
};

/// How to put a career match together.
struct MatchRequest {
    static constexpr int kAnyOpponent = -1;

    /// The opponents are drawn from just around this rating.
    int targetOvr = 0;
    int overrideOvers = CampaignMatch::kSeasonDefaultOvers;
    int overrideOpponent = kAnyOpponent;
    std::optional<Match::DifficultyMode> overrideDifficulty;
    int reqGoodPlayers = TeamInfo::kPlayersInSide;
    bool useIndiaQuota = false;

    static MatchRequest For(const CampaignMatch& match);
};

/// A career's squad and its place on the season ladder.
class Campaign {
public:
    // These last for the run and are never saved. While `setTeams` is set, the match scenes field the two
    // teams below and return to the career afterwards.
    static inline bool& setTeams = engine::PerRun(false);
    static inline auto& myTeam = engine::PerRun<std::shared_ptr<TournamentTeam>>();
    static inline auto& myTeamTeam = engine::PerRun<std::shared_ptr<Team>>();
    static inline auto& theirTeam = engine::PerRun<std::shared_ptr<TournamentTeam>>();
    static inline auto& theirTeamTeam = engine::PerRun<std::shared_ptr<Team>>();

    static inline bool& finishedSeason = engine::PerRun(false);
    static inline bool& finishedCampaign = engine::PerRun(false);
    /// The ladder match, from its confirmation until its result is settled.
    static inline auto& currentMatch = engine::PerRun<std::optional<CampaignMatch>>();
    static inline auto& pendingRewards = engine::PerRun<std::vector<Reward>>();
    static inline auto& OnSquadChanged = engine::PerRun<engine::Event<const Team&>>();

    Squad squad;
    std::optional<Club> club;
    int points = 0;
    /// The club's id in the team registry.
    int team = 49;
    /// The next match to win; both count from 0.
    int season = 0;
    int seasonMatch = 0;
    /// The opponent's team id at each match of the season.
    std::vector<int> seasonMatchTeams = std::vector<int>(CampaignSeason::kMatches);

    /// Starts afresh with a newly drawn eleven.
    void Setup(int teamID);
    /// Forgets what the run holds of the career it has been playing.
    static void ForgetRun();

    // The ladder. A position that the table lacks throws `std::out_of_range`.

    const CampaignMatch& GetMatch(int seasonIndex, int matchIndex) const;
    const CampaignMatch& GetNextMatch() const { return GetMatch(season, seasonMatch); }
    int GetMatchesInSeason(int seasonIndex) const;
    float GetCurrentSeasonProgress() const;
    bool HasCompletedMatch(const CampaignMatch& cm) const;
    bool IsPlayable(const CampaignMatch& cm) const;
    static bool IsCampaignMatch(const CampaignMatch& cm) { return cm.index >= 0 && cm.season >= 0; }
    /// Moves on, unless `currentMatch` was a replay. After the last season, that season starts again.
    void WonMatch();

    // The side.

    /// Built from the squad on first use. Throws when the registry has no such club.
    Team& GetTeam() const;
    /// The club with the given eleven; changing it changes nothing else.
    std::shared_ptr<Team> TeamWith(std::vector<int> players) const;
    int GetOverall() const { return GetTeam().info->GetOvr(); }
    int GetOverallBat() const { return GetTeam().info->GetBatOvr(); }
    int GetOverallBowl() const { return GetTeam().info->GetBowlOvr(); }
    bool HasEnoughOverallToPlayMatch(const CampaignMatch& cm) const {
        return GetOverall() >= cm.opponentOverall;
    }
    /// `Squad::SwapPlayerToken`, and the career team follows.
    void SwapPlayer(const DCricketer& newcomer, const DCricketer& leaver);

    Cricketers CreatePack(const PackRequest& request) const { return DrawPack(request, squad); }
    /// Queues a match's gold and draws its tokens, of cricketers a little better than the side.
    void AddPendingRewards(int gold, int tokens) const;

    // A match.

    /// Draws an opponent and makes a pool of that one fixture the tournament being played.
    void StartMatch(const MatchRequest& request);
    static void GoToMatchScene();
    /// The fixture of the last `StartMatch`, whatever else has been played since; null when there is none.
    static std::shared_ptr<Match> OwnFixture();
    /// Once it is settled, so that it can never be taken for the result of a later match.
    static void ForgetFixture() { ownPool_ = nullptr; }

private:
    static inline auto& ownPool_ = engine::PerRun<std::shared_ptr<TournamentSaveData>>();

    bool IsNextMatch(const CampaignMatch& cm) const { return cm.season == season && cm.index == seasonMatch; }
    void DrawOpponent(const MatchRequest& request);
};

}  // namespace QN
