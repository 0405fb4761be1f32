/*
 * Turns scoring shots and dismissals into lifetime statistics, booked rewards, achievements,
 * leaderboard scores and analytics events. `RecordRuns` takes one snapshot of the innings, a
 * `Shot`, and hands it to each recording step in turn; the steps write through its reference to
 * the shared `PlayerData::statistics`, which must exist by then. `RecordDismissal` works from the
 * batter directly and needs his dismissal fields filled in first.
 */
#include "match/rules/batting_records.h"

#include <fmt/core.h>

#include "match/rules/match_account.h"
#include "platform/games_service.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"
#include "services/kx_analytics.h"
#include "services/server_settings.h"

namespace {

// Compared with a strict "greater than", so a batting rating of exactly 89 does not qualify.
constexpr int kStarRating = 89;
// The highest multiple of fifty that is still celebrated; passing 1100 returns no milestone.
constexpr int kLastCelebratedScore = 1050;

/// A competition with a leaderboard of its own, and where its best innings is kept.
struct CompetitionBoard {
    const char* tournament;
    const char* label;
    const std::string& leaderboard;
    // References into the player's statistics, so that a new best written here lands directly in
    // the stored fields.
    int &score, &cricketer, &balls, &team;
};

/// The batter's innings as it stands after one scoring shot.
struct Shot {
    const Batter& batter;
    const MatchAccount& account;
    int runs;
    int score = batter.GetScore();
    // The ball in play is not yet in `ballsFaced`, hence the extra one: after 30 counted balls,
    // this shot is made on the 31st.
    int balls = batter.ballsFaced + 1;
    int id = batter.myCricketer->id;
    PlayerStats& stats = *PlayerData::statistics;

    // True only for the shot that crosses the mark: a four that takes him from 48 to 52 passes 50,
    // and the next single, from 52 to 53, does not. A shot without runs passes nothing.
    bool Passes(int mark) const { return score - runs < mark && score >= mark; }
};

void ReportScore(int score, const std::string& leaderboard, const std::string& tag) {
    // Without a games service on the platform, the score is simply not sent.
    if (auto* service = platform::Find<platform::GamesService>())
        service->ReportScore(score, leaderboard, tag);
}

void RecordBoundary(const Shot& shot) {
    if (shot.runs == 4) {
        ++shot.stats.overallFours;
        shot.account.Book("Fours", 2, 1);
    } else if (shot.runs == 6) {
        ++shot.stats.overallSixes;
        shot.account.Book("Sixes", 3, 1);
        KXAnalytics::CustomEvent("six", KXAnalytics::Table{{"batterID", shot.id}});
    }
    // An equal streak leaves the earlier holder in place. The batter's own streak already includes
    // this shot.
    if (shot.batter.boundaryStreak > shot.stats.biggestBoundaryStreak) {
        shot.stats.biggestBoundaryStreak = shot.batter.boundaryStreak;
        shot.stats.biggestBoundaryStreakCricketer = shot.id;
    }
}

void RecordFastest(const Shot& shot, int& fewestBalls, int& holder) {
    // Zero stands for "no record yet". An equal count of balls does replace the holder, unlike the
    // other bests here, which must be beaten.
    if (fewestBalls != 0 && shot.balls > fewestBalls) return;
    fewestBalls = shot.balls;
    holder = shot.id;
}

Milestone RecordMilestone(const Shot& shot) {
    PlayerStats& stats = shot.stats;
    if (shot.Passes(50)) {
        ++stats.fifties;
        RecordFastest(shot, stats.fastestFifty, stats.fastestFiftyCricketer);
        shot.account.Book("Half-century", 10, 5);
        shot.account.Report(GPGStr::ach_Fifty, &AchivementData::hasFifty, {25, 5});
        return Milestone::HalfCentury;
    }
    if (shot.Passes(100)) {
        // A scenario can hand over a batter whose fifty was never counted.
        if (stats.fifties > 0) --stats.fifties;
        // The innings moves from the fifties to the centuries, so one that reaches 100 is not
        // counted under both.
        ++stats.centuries;
        RecordFastest(shot, stats.fastestCentury, stats.fastestCenturyCricketer);
        shot.account.Book("Century", 20, 10);
        shot.account.Report(GPGStr::ach_Centurion, &AchivementData::hasCenturion, {50, 10});
        if (shot.batter.myCricketer->GetBattingOvr() > kStarRating)
            shot.account.Report(GPGStr::ach_StarCenturion, &AchivementData::hasStarCenturion, {65, 5});
        return Milestone::Century;
    }
    // Rounds down to a multiple of fifty: 203 gives 200, and a four from 199 passes it. From 150
    // on, each such mark returns the century milestone but changes no statistic and books nothing.
    const int lastFifty = shot.score / 50 * 50;
    const bool celebrates = lastFifty >= 150 && lastFifty <= kLastCelebratedScore && shot.Passes(lastFifty);
    return celebrates ? Milestone::Century : Milestone::None;
}

void RecordLifetimeBest(const Shot& shot) {
    // A level score keeps the older record. Once the innings is the record, every further scoring
    // shot raises it and runs the steps below again.
    if (shot.score <= shot.stats.highestScore) return;
    shot.stats.highestScore = shot.score;
    shot.stats.highestScoreBalls = shot.balls;
    shot.stats.highestScoreCricketer = shot.id;

    const Match& match = shot.account.Played();
    // The leaderboard takes only world championship innings above Amateur difficulty; the
    // statistics above are updated for any match.
    if (match.tournamentName == kWorldChampionship && match.difficulty != Match::DifficultyMode::Amateur) {
        const std::string& board = GPGStr::leaderboard_CWC_HighestBatterScore;
        ReportScore(shot.score, board, fmt::format("{}-{}", shot.batter.myCricketer->PrefName(), shot.balls));
        PlayerData::SetLeaderboard(true, shot.score, board);
    }
    shot.account.Book("Highest batter score", 10, 0);
}

void RecordOnBoard(const Shot& shot, const CompetitionBoard& board) {
    const Match& match = shot.account.Played();
    if (shot.score > board.score) {
        // All four fields change together, so that cricketer, balls and team keep describing the
        // innings that made the score.
        board.score = shot.score;
        board.cricketer = shot.id;
        board.balls = shot.balls;
        board.team = match.GetInning()->teamBatting->ID;
        KXAnalytics::CustomEvent("Match", {board.label, "High Score", shot.score});
    }
    // The score has to exceed the server's threshold; one equal to it is not reported.
    if (shot.score <= ServerSettings::GetInt(ServerSettings::BATTERHIGHSCORETHRESHOLD)) return;
    ReportScore(shot.score, board.leaderboard,
                fmt::format("{}-{}-{}-{}-{}-{}", board.cricketer, board.balls, board.team, shot.batter.fours,
                            shot.batter.sixes, ToString(match.difficulty)));
}

void RecordCompetitionBest(const Shot& shot) {
    const Match& match = shot.account.Played();
    // Competition bests count at Legend difficulty only.
    if (match.difficulty != Match::DifficultyMode::Legend) return;
    PlayerStats& s = shot.stats;
    // Built on each call because its entries refer to the statistics of this shot. A new
    // competition needs an entry whose first name equals the match's `tournamentName` exactly; the
    // second is only the analytics label.
    const CompetitionBoard boards[] = {
        {"World T20 2016", "World T20 2016", GPGStr::leaderboard_WorldT20Batters, s.highestScore_WorldT202016,
         s.highestScoreCricketer_WorldT202016, s.highestScoreBalls_WorldT202016,
         s.highestScoreTeam_WorldT202016},
        {"IPL2016", "IPL 2016", GPGStr::leaderboard_IPL2016Batters, s.highestScore_IPL2016,
         s.highestScoreCricketer_IPL2016, s.highestScoreBalls_IPL2016, s.highestScoreTeam_IPL2016},
        {"IPL2022", "IPL 2022", GPGStr::leaderboard_IPL2022Batters, s.highestScore_IPL2022,
         s.highestScoreCricketer_IPL2022, s.highestScoreBalls_IPL2022, s.highestScoreTeam_IPL2022},
    };
    for (const CompetitionBoard& board : boards) {
        if (match.tournamentName == board.tournament) RecordOnBoard(shot, board);
    }
}

const char* NameOf(WicketType how) {
    switch (how) {
        case WicketType::Caught: return "Caught";
        case WicketType::LBW: return "LBW";
        case WicketType::RunOut: return "RunOut";
        case WicketType::Stumped: return "Stumped";
        // Covers `Bowled` and any value outside the enumerators.
        default: return "Bowled";
    }
}

}  // namespace

Milestone RecordRuns(const Batter& batter, int runs, const MatchAccount& account) {
    // The score must already include `runs`: `Passes` subtracts them again to find the score
    // before the shot.
    const Shot shot{batter, account, runs};
    RecordBoundary(shot);
    const Milestone milestone = RecordMilestone(shot);
    RecordLifetimeBest(shot);
    RecordCompetitionBest(shot);
    return milestone;
}

void RecordDismissal(const Batter& batter, const MatchAccount& account) {
    const int score = batter.GetScore();
    // True at 49 and 99, and equally at 149 or 199.
    if (score % 50 == 49)
        account.Report(GPGStr::ach_hasGotOutFor49or99, &AchivementData::hasGotOutFor49or99, {10, 5});
    if (score == 0) {
        ++PlayerData::statistics->ducks;
        account.Book("Ducks", -5, 0);
    }

    using Table = KXAnalytics::Table;
    const char* how = NameOf(batter.howOut);
    KXAnalytics::CustomEvent("batterOut", Table{{"batterID", batter.myCricketer->id},
                                                {"batterScore", score},
                                                {"ballsFaced", batter.ballsFaced},
                                                {"howOut", how}});
    // The bowler's id is read unchecked, so `wicketTaker` must be set before the dismissal is
    // recorded.
    KXAnalytics::CustomEvent("wicketTaken", Table{{"bowlerID", batter.wicketTaker->id}, {"howOut", how}});
    KXAnalytics::CustomEvent("Batter_Out", {how, "Score", score});
}
