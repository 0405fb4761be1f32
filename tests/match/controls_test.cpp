/*
 * Feeds keys, stick and pointer into a running match scene and checks what the bat, the bowler and
 * the camera make of them. Most tests open the match, wait for a straight ball to leave the hand,
 * set the input and run frames until the referee or the bat reports a result. Directions are given
 * as angles around the batter and turned into screen points through the live camera, so the match
 * must be open before a finger can be placed.
 */
#include "engine/input/input_feed.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/bowling/bowl.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field_fixture.h"
#include "platform/preferences.h"

namespace {

using engine::InputFeed;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

class Controls : public test::Field {
protected:
    static BatHit& Bat() { return *Referee().batter; }
    static Vec3 BallVelocity() { return Referee().currentBall->Require<engine::RigidBody>().Velocity(); }
    static Vec2 OnScreen(Vec3 point) { return Referee().camera->cam->WorldToScreen(point).value(); }
    // Projects a point two units from the batter along the aim, so the finger position follows the
    // camera angle and the window size in use.
    static Vec2 Towards(float aim) {
        return OnScreen(engine::Flat(Bat().Self().Position()) + engine::Heading(aim) * 2.f);
    }

    /// A fresh ball, straight at the stumps.
    void AwaitStraightBall() {
        Referee().bowler->AIAimThrow(3.2f, 1);
        Referee().currentWait = MatchReferee::kOpen;
        Referee().GoToNextBall();
        RunUntil([] { return State() == BallState::Bowled; });
    }
    // Returns once the ball is less than two units in z short of the batter, the moment at which
    // these tests let go of a well-timed swing.
    void AwaitBallAtBat() {
        RunUntil([] { return Referee().currentBall->Position().z > Bat().Self().Position().z - 2; });
    }
};

TEST_F(Controls, KeyboardAndGamepadAimAndSwing) {
    Open();
    for (const Key swing : {Key::Space, Key::PadA}) {
        AwaitStraightBall();
        const bool isPad = swing == Key::PadA;
        // Each pass also sets the other device to neutral. Without that, the Left key held in the
        // keyboard pass would still be down while the stick points right.
        InputFeed::SetKey(Key::Left, !isPad);
        InputFeed::SetStick(engine::Stick::LeftX, isPad ? 1 : 0);
        InputFeed::SetKey(swing, true);
        AwaitBallAtBat();
        InputFeed::SetKey(swing, false);
        RunUntil([] { return Bat().hasHitBall; });
        EXPECT_NEAR(engine::Yaw(BallVelocity()), isPad ? 90 : -90, 12);
    }
}

TEST_F(Controls, EveryDirectionCanBeTouchedFromBothAnglesInEveryWindow) {
    for (const int angle : {0, 1}) {
        for (const engine::PixelSize window : {engine::PixelSize{1024, 768}, {1280, 720}, {2520, 1080}}) {
            platform::Prefs().SetInt("cameraAngle", angle);
            InputFeed::SetScreenSize(window);
            Open();
            AwaitStraightBall();
            // Gives nine aims, from -170 to 150. None lies within the tolerance of 4 degrees of
            // 180, where the angle changes sign and a plain difference would be about 360.
            for (float aim = -170; aim < 180; aim += 40) {
                const Vec2 finger = Towards(aim);
                // The finger must stay inside the window and short of the last 12 percent of its
                // height: with 768 pixels, y has to be below 675.84.
                ASSERT_TRUE(finger.x > 0 && finger.x < window.x && finger.y > 0 &&
                            finger.y < 0.88f * window.y);
                InputFeed::SetPointer(finger, true);
                player.Wait(0.04f);
                EXPECT_NEAR(Bat().batShotAngle, aim, 4) << "angle " << angle << ", width " << window.x;
            }
            // Lifts the finger so that the next window starts without a touch still held.
            InputFeed::SetPointer({}, false);
        }
    }
}

TEST_F(Controls, OnLegendTheAimIsTakenOnce) {
    match->difficulty = Match::DifficultyMode::Legend;
    Open();
    AwaitStraightBall();
    // The finger rests at 90 first and then moves to -90. The aim must still be 90 afterwards, so
    // the second position has to be ignored.
    for (const float aim : {90, -90}) {
        InputFeed::SetPointer(Towards(aim), true);
        player.Wait(0.1f);
    }
    EXPECT_NEAR(Bat().batShotAngle, 90, 4);
}

TEST_F(Controls, ASwingMissesWhenItIsTooEarlyOrAimedBehindTheWicket) {
    Open();
    AwaitStraightBall();
    // The touch starts as the ball leaves the hand and ends 0.1 seconds later, long before the
    // ball is near the bat.
    player.Touch(Towards(90), 0.1f);
    RunUntil([] { return !Referee().TakesReports(); });
    EXPECT_TRUE(Bat().triedShot);
    EXPECT_FALSE(Bat().hasHitBall);

    AwaitStraightBall();
    // Here the release is well timed, so the aim of 0 is what has to make the swing miss.
    InputFeed::SetPointer(Towards(0), true);
    AwaitBallAtBat();
    InputFeed::SetPointer(Towards(0), false);
    RunUntil([] { return !Referee().TakesReports(); });
    EXPECT_FALSE(Bat().hasHitBall);
}

TEST_F(Controls, TheComputerCanBat) {
    for (const auto difficulty : {Match::DifficultyMode::Amateur, Match::DifficultyMode::Professional,
                                  Match::DifficultyMode::Legend}) {
        match = test::MirrorMatch(1, 5, difficulty);
        // Ten balls cannot bring 500 runs, so the chase is not won while the hits are being
        // counted.
        match->chaseTarget = 500;
        Open();
        Bat().userControlled = false;
        int hits = 0;
        for (int ball = 0; ball < 10; ++ball) {
            player.Bat(test::BattingStyle::Leave, 1);
            hits += Bat().hasHitBall;
        }
        EXPECT_GE(hits, 4) << ToString(difficulty);
    }
}

TEST_F(Controls, ATouchBowlerWaitsForTheTouchAndBowlsAtIt) {
    Open();
    Bowl& bowler = *Referee().bowler;
    // The first ball is bowled before the bowler is handed to the user, so the wait below concerns
    // the second one.
    AwaitDelivery();
    bowler.userControlled = true;
    Referee().GoToNextBall();
    player.Wait(5);
    ASSERT_FALSE(bowler.runningUp);

    const Vec3 spot{1, 0, 6};
    player.Touch(OnScreen(spot), 0.1f);
    // This would return at once if the run-up had not begun, so the touch must already have
    // started it.
    RunUntil([&] { return !bowler.runningUp; });
    const Vec3 toSpot = spot - Referee().currentBall->Position();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.9999 allows
    // about 0.8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(BallVelocity()), glm::normalize(toSpot)), 0.9999f);
}

TEST_F(Controls, TheCameraAngleIsRememberedAndANonsenseOneIgnored) {
    platform::Prefs().SetInt("cameraAngle", 5);
    Open();
    EXPECT_EQ(Referee().camera->angle, CameraCricket::CameraAngle::TVStyle);
    Referee().camera->ToggleCameraAngle();
    // The toggled angle has to carry over to the second opening, where a field of view of 70
    // identifies it.
    Open();
    EXPECT_EQ(Referee().camera->cam->fieldOfView, 70);
}

}  // namespace
