#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "match/rules/match.h"

/// Keeps the bowling card of the innings in step with play, and chooses who bowls next.
class TeamBowling : public engine::Component {
public:
    // Either may be left unwired.
    engine::Ref<engine::Text> bowler1_Name, bowler1_Score;

    const std::shared_ptr<Bowler>& GetBowler() const { return Card().GetCurrentBowler(); }
    const std::shared_ptr<Bowler>& GetNextBowler() const { return Card().bowlers.at(nextBowler_); }

    /// For a new match: the best bowler opens.
    void Reset();
    void SetBowler(int index) { Card().currentBowler = index; }
    /// From the better half of the card, and if he can find one, someone rested with overs left.
    void ChooseNextBowler();
    void SwitchBowlers() { SetBowler(nextBowler_); }

    void NextBall() { UpdateUI(); }
    void ScoreRuns(int runs) { GetBowler()->runs += runs; }
    void NextWicket();
    void EndOver() { Card().isEndOfOver = true; }
    void EndBall(bool lastBallWide);

    void UpdateUI();

private:
    static BowlingStats& Card() { return *MatchData::match->GetInning()->defendingStats; }

    int nextBowler_ = 0;
};
