#pragma once

#include <memory>
#include <string>

#include "engine/render/text_3d.h"
#include "engine/ui/text.h"
#include "match/field/ball/ball_status.h"
#include "match/rules/match.h"

class MatchReferee;

/// Keeps the batting card of the innings in step with play, and writes its figures to the scene.
class TeamBatting : public engine::Component {
public:
    // Any of these may be left unwired. Batter 1 is the striker.
    engine::Ref<engine::Text> batter1_Name, batter1_Score, batter2_Name, batter2_Score;
    engine::Ref<engine::Text> scoreboard_score, scoreboard_overs, scoreboard_ToWin;
    /// A caption, which a Test match blanks.
    engine::Ref<engine::Text> overs_text;
    engine::Ref<engine::Text3D> batterKitNumber, batterKitName, runnerKitNumber, runnerKitName;

    const std::shared_ptr<Batter>& GetBatter() const { return Card().Striker(); }
    int CalculateTotalScore() const { return Card().CalculateTotalScore(); }

    void NextBall();
    void ScoreRuns(int runs, BallState state, MatchReferee& referee);
    void Extras(int runs) { Card().extras += runs; }
    void BallMissed() { GetBatter()->BallMissed(); }
    /// The next in the order takes the striker's place.
    void NextWicket();
    void EndOver() { Card().isEndOfOver = true; }
    void EndBall(bool lastBallWide);
    void SwitchBatters();

    void UpdateUI();

    /// What the chase still needs, as runs and balls or as run rates.
    static std::string ToWinText(const Match& match, bool asRates);

private:
    static BattingStats& Card() { return *MatchData::match->GetInning()->chasingStats; }
};
