#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/tournament_team.h"
#include "engine/base/per_run.h"
#include "match/rules/condition.h"
#include "match/rules/inning.h"
#include "profile/xperience.h"

/// One match: a tournament fixture, a scenario's template or the chase being played. In a played match the
/// player's side is always `chasing`.
struct Match {
    enum class DifficultyMode { Amateur, Professional, Legend };
    /// Which side won.
    enum class MatchOutcome { Chasing, Tie, Defending };
    enum class MatchType { LimitedOvers, TestMatch };
    enum class WinCondition { ChaseTarget, LastBalls, BeatOtherTeamScore };

    std::string tournamentName;
    int overs = 0;
    DifficultyMode difficulty = DifficultyMode::Amateur;
    /// The defending side's score plus one.
    int chaseTarget = 0;
    int chaseTargetWickets = 0;
    int chaseTargetBalls = 0;
    /// Means nothing until `isMatchComplete`.
    MatchOutcome outcome = MatchOutcome::Chasing;
    /// Wickets in hand when the chasing side won, runs when the defending side did.
    int winBy = 0;
    /// The cards of the chase; null for a match that was only simulated.
    std::shared_ptr<BattingStats> chasingStats;
    std::shared_ptr<BowlingStats> defendingStats;
    bool allowTies = false;
    /// Whether the result goes into the two sides' table records.
    bool pointsCount = false;
    std::shared_ptr<TournamentTeam> chasing;
    std::shared_ptr<TournamentTeam> defending;
    bool isMatchComplete = false;
    bool isMatchStarted = false;
    std::string outcomeStr;
    XPEntries accumulatedXP;
    /// The fixture's group, and its number there before the fixtures were sorted.
    int gi = 0;
    int mi = 0;
    /// Scales the simulated first-innings score.
    float difficultyMultiplier = 1;
    /// The last is the one being played.
    std::vector<std::shared_ptr<Inning>> innings;
    int currentInning = 0;
    float dayStartTime = 1000;
    float dayLength = 700;
    /// The fraction of the day that has been played.
    float timeOfDay = 0;
    float oversPerDay = 50;
    MatchType type = MatchType::LimitedOvers;
    /// 0 is the standard ball.
    int ballType = 0;
    WinCondition winCondition = WinCondition::BeatOtherTeamScore;
    std::shared_ptr<ConditionSet> winConditions = std::make_shared<ConditionSet>();
    std::shared_ptr<ConditionSet> loseConditions = std::make_shared<ConditionSet>();
    bool setDifficultyUnchangeable = false;
    bool oversUnchangeable = false;
    /// The man of the match and his figures, once they have been asked for.
    std::string MOMStats;
    std::shared_ptr<Cricketer> MOM;

    Match() = default;
    Match(std::string tournamentName, std::shared_ptr<TournamentTeam> chasing,
          std::shared_ptr<TournamentTeam> defending, int overs, int gi, int mi, bool allowTies,
          bool pointsCount, float difficultyMultiplier, bool oversChangeable = false);

    /// Throws when there is no innings yet.
    const std::shared_ptr<Inning>& GetInning() const;
    /// A tie and an unfinished match count as the chasing side's.
    const std::shared_ptr<TournamentTeam>& GetWinner() const;
    const std::shared_ptr<TournamentTeam>& GetLoser() const;
    bool ConditionCheck(const std::shared_ptr<ConditionSet>& set) const;

    /// "Aus defeated Eng by 7 wkts".
    std::string ToString() const;
    std::string ToStringPre() const;
    std::string ToStringPost() const;
    /// "beat", "lost" or "tied"; empty until the match is complete.
    std::string ToStringOutcome();

    /// A simulated match has no cards, so its man and his figures are made up.
    const std::shared_ptr<Cricketer>& GetManOfMatch();
    const std::string& GetManOfMatchPerformance();

    /// Sets the target and the ordinary conditions from the defending side's simulated score.
    void SetupFirstInning(int inningScore, int wickets);
    void RandomizeFirstInningsLength();

    /// Decides a played chase and books its XP.
    void CompleteMatchOutcome(int matchUniqueId, bool lostMatch, bool wonMatch, bool useOldSystem);
    void MatchOutcomeWin(int matchUniqueId);
    void MatchOutcomeLose(int margin);
    void MatchOutcomeTie(int matchUniqueId);

    /// Settles a fixture between two computer sides by a few draws, and finishes it.
    void AutoplayMatch();
    /// Marks the match complete, books the result into both entries and saves the profile.
    void FinishMatch();

    void Validate() const;
    SAVED_FIELDS(tournamentName, overs, difficulty, chaseTarget, chaseTargetWickets, chaseTargetBalls,
                 outcome, winBy, chasingStats, defendingStats, allowTies, pointsCount, chasing, defending,
                 isMatchComplete, isMatchStarted, outcomeStr, accumulatedXP, gi, mi, difficultyMultiplier,
                 innings, currentInning, dayStartTime, dayLength, timeOfDay, oversPerDay, type, ballType,
                 winCondition, winConditions, loseConditions, setDifficultyUnchangeable, oversUnchangeable,
                 MOMStats, MOM);
    SAVED_AS_NULL_WHEN_EMPTY(outcomeStr, accumulatedXP, MOMStats);
};

/// "Amateur", "Professional" or "Legend".
std::string ToString(Match::DifficultyMode difficulty);
bool IsKnown(Match::DifficultyMode difficulty);

/// The hand-over between scenes.
struct MatchData {
    /// The match being set up, played or just finished.
    static inline auto& match = engine::PerRun<std::shared_ptr<Match>>();
    static constexpr bool debug = false;
};
