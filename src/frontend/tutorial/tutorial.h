#pragma once

#include "engine/ui/text.h"
#include "match/rules/match_referee.h"

/// Teaches batting: three balls that wait for the player's stroke, then three to hit at the pace of a match.
class Tutorial : public engine::Component {
public:
    enum class TutorialState {
        Intro,
        FirstBall,
        FirstBallTap,
        SecondBall,
        SecondBallTap,
        ThirdBall,
        ThirdBallTapHold,
        HitShotCount,
        Exit
    };

    static constexpr int kRewardCredits = 50;

    TutorialState state = TutorialState::Intro;
    engine::Ref<engine::Object> introScreen, firstBallTap, secondBallTap, thirdBallTapHold, hitShotCounter;
    engine::Ref<engine::Text> hitShotText;
    engine::Ref<engine::Object> exitScreen;
    engine::Ref<BatHit> batter;
    engine::Ref<Bowl> bowler;
    engine::Ref<MatchReferee> referee;

    /// Once the roster is loaded.
    void Set();
    /// Before every ball but the first.
    void Reset();
    void TriggerSlowDown();
    /// For the pages of the introduction: the one whose name ends in 2 starts the lesson.
    void SetState(const engine::Object& g);
    void SetState(TutorialState s) { state = s; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static constexpr int kShotsToCompleteTotal = 3;

    void ShowHint(TutorialState waiting, engine::Object& hint);
    void PassStep(const char* step, TutorialState next, engine::Object& hint);
    void TakeHit();
    void CountShot();
    void ShowShotsLeft();
    void Complete();
    void Report(const char* step) const;

    bool ballDone_ = false;
    bool hasSlowed_ = false;
    int shotsHit_ = 0;
    double startTime_ = 0;
};
