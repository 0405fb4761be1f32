#pragma once

#include <gmock/gmock.h>

#include "driver/prepared_match.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "match/rules/match_referee.h"

namespace test {

/// The real match scene, with a three-over chase of 151 ready to be opened.
class Field : public testing::Test {
protected:
    Field() {
        FinishStartUp(player);
        match = MirrorMatch(1, 3, Match::DifficultyMode::Professional);
        match->SetupFirstInning(150, 5);
    }
    void TearDown() override { EXPECT_THAT(player.Exceptions(), testing::IsEmpty()); }

    void Open() { OpenMatch(player, match); }
    static MatchReferee& Referee() {
        return *engine::Ref(engine::Scenes::Root().GetInChildren<MatchReferee>());
    }
    static BallState& State() { return Referee().ballStatus->state; }
    static Inning& Chase() { return *MatchData::match->GetInning(); }
    /// The ball records so far, such as "[4][wd][.]".
    static std::string Balls() {
        std::string codes;
        for (const auto& ball : Chase().balls) codes += ball->ToString();
        return codes;
    }

    template <class Condition>
    void RunUntil(Condition condition) {
        for (const double deadline = player.Seconds() + 30; !condition(); player.RunFrame()) {
            if (player.Seconds() > deadline) throw DriverError("waited 30 s in vain");
        }
    }

    /// Gets past whatever follows the last ball, and waits for the next to leave the hand.
    void AwaitDelivery() {
        RunUntil([&] {
            if (Referee().TakesReports()) return State() == BallState::Bowled;
            if (!player.TryTap("resume")) player.TryTap("continue");
            return false;
        });
    }

    /// Takes over the next delivery, and lets it run to its result.
    void Launch(BallState state, engine::Vec3 from, engine::Vec3 velocity) {
        AwaitDelivery();
        State() = state;
        Referee().currentBall->SetPosition(from);
        Referee().currentBall->Require<engine::RigidBody>().SetVelocity(velocity);
        RunUntil([&] { return !Referee().TakesReports(); });
    }

    void Score(std::initializer_list<int> balls) {
        for (const int runs : balls) {
            AwaitDelivery();
            runs > 0 ? Referee().RunsScored(runs) : Referee().BallFielded(0, 0);
        }
    }

    void LoseWicket() {
        AwaitDelivery();
        Referee().WicketFall(WicketType::Bowled, nullptr);
    }

    void BowlWide() {
        AwaitDelivery();
        Referee().WideBall();
    }

    Driver player;
    std::shared_ptr<Match> match;
};

}  // namespace test
