/*
 * Runs small physical set-ups on a stage and compares them with results worked out by hand.
 * Physics advances in fixed steps of 0.02 s while frames last 1/60 s, and much of what is tested
 * lies in that difference: fast bodies between two steps, landings part of the way through one,
 * and smooth motion when a step spans many frames. Contacts counts the callbacks that its object
 * receives.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr float kBallRadius = 0.09f;

// Solid contacts and triggers are counted apart, so a test can tell a strike from a mere crossing.
struct Contacts : Component {
    int hits = 0, enters = 0, stays = 0, exits = 0;

    void OnCollisionEnter(Collider&) override { ++hits; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

RigidBody& AddBall(test::Stage& stage, Vec3 position, Vec3 velocity) {
    Object& ball = stage.Add("ball", position);
    ball.Add<Collider>(Shape::Sphere(kBallRadius)).bounciness = 0.6f;
    auto& body = ball.Add<RigidBody>();
    body.mass = 50;
    body.continuous = true;
    body.SetVelocity(velocity);
    return body;
}

// The box is 2 high and centred at -1, which puts its surface at y = 0. With a bounciness of 1 it
// leaves the rebound to the ball's own 0.6.
Contacts& AddGround(test::Stage& stage) {
    Object& ground = stage.Add("ground", {0, -1, 0});
    ground.Add<Collider>(Shape::Box({300, 2, 300})).bounciness = 1;
    return ground.Add<Contacts>();
}

TEST(Physics, AFastBallNeverSlipsThroughAThinBodyOrTrigger) {
    // One step covers 0.8, so these starts put the stump at every point of a step.
    for (float start = -5; start < -4.2f; start += 0.02f) {
        test::Stage stage;
        AddBall(stage, {0.03f, 0, start}, {0, 0, 40}).useGravity = false;
        Object& sheet = stage.Add("sheet", {0, 0, -2});
        sheet.Add<Collider>(Shape::Box({1, 1, 0.01f}), true);
        const auto& crossing = sheet.Add<Contacts>();
        Object& stump = stage.Add("stump");
        stump.Add<Collider>(Shape::Cylinder(0.03f, 0.9f));
        // Asleep, the stump stays upright until something touches it, so any movement must come
        // from the ball waking it.
        stump.Add<RigidBody>().Sleep();
        const auto& strike = stump.Add<Contacts>();

        stage.RunSeconds(0.3f);
        EXPECT_EQ(std::tuple(crossing.enters, crossing.stays, crossing.exits), std::tuple(1, 1, 1)) << start;
        EXPECT_GE(strike.hits, 1) << start;
        EXPECT_GT(stump.Position().z, 1) << start;
    }
}

TEST(Physics, ABallBouncesAlikeWhereverInAStepItLandsAndThenRests) {
    for (float height = 2; height < 2.3f; height += 0.03f) {
        test::Stage stage;
        const Contacts& ground = AddGround(stage);
        RigidBody& ball = AddBall(stage, {0, height, 0}, {0, -10, 0});
        while (ground.hits == 0) stage.RunFrames();
        // Energy gives the speed on landing: from a height of 2 the ball falls 1.91, so √(100 +
        // 37.5) is about 11.7 and the rebound about 7. The tolerance covers two steps of gravity,
        // 0.2 each.
        const float landingSpeed = std::sqrt(100 + 2 * 9.81f * (height - kBallRadius));
        EXPECT_NEAR(ball.Velocity().y, 0.6f * landingSpeed, 0.4f) << height;
        stage.RunSeconds(10);
        EXPECT_TRUE(ball.IsSleeping());
        EXPECT_NEAR(ball.Self().Position().y, kBallRadius, 0.01f);
    }
}

TEST(Physics, ForceModesDifferByMassAndStep) {
    // With a mass of 50, an impulse of 150 gives 150 / 50 = 3, an acceleration 150 × 0.02 = 3, and
    // a force 150 / 50 × 0.02 = 0.06. Five frames hold several steps, so these values also show
    // that the push acts in one step only.
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::VelocityChange, 150},
                 {ForceMode::Impulse, 3},
                 {ForceMode::Acceleration, 3},
                 {ForceMode::Force, 0.06f}};
    for (const auto& c : cases) {
        test::Stage stage;
        RigidBody& ball = AddBall(stage, Vec3{0}, Vec3{0});
        ball.AddForce({0, 0, 150}, c.mode);
        stage.RunFrames(5);
        EXPECT_NEAR(ball.Velocity().z, c.speed, 1e-4f);
    }
}

TEST(Physics, SlowMotionMovesTheBallEvenlyEveryFrame) {
    test::Stage stage;
    RigidBody& ball = AddBall(stage, Vec3{0}, {0, 0, 30});
    stage.RunFrames(3);
    Time::SetScale(0.1f);
    // At a tenth of the speed one step lasts 12 frames. Without smoothing, the ball would stand
    // still for 11 of them and then jump 0.6; it should move 30 × 0.1 / 60 = 0.05 in each. Turning
    // it by hand every frame must not disturb that.
    for (int frame = 0; frame < 40; ++frame) {
        const float before = ball.Self().Position().z;
        ball.Self().Rotate(Euler({0, 5, 0}));
        stage.RunFrames();
        EXPECT_NEAR(ball.Self().Position().z - before, 0.05f, 1e-3f);
    }
}

TEST(Physics, MovingABodyByHandSweepsNothingOnTheWay) {
    test::Stage stage;
    RigidBody& ball = AddBall(stage, {0, 0, -10}, Vec3{0});
    Object& gate = stage.Add();
    gate.Add<Collider>(Shape::Box({50, 50, 1}), true);
    const auto& crossing = gate.Add<Contacts>();
    stage.RunFrames(3);
    // The gate lies between the two places. A continuous body is swept along its path, but a
    // placement is no path, and smoothing must not pull the ball back either.
    ball.Self().SetPosition({0, 0, 10});
    stage.RunFrames(3);
    EXPECT_EQ(ball.Self().Position().z, 10);
    EXPECT_EQ(crossing.enters, 0);
}

TEST(Physics, RaysHitEachShapeAtItsScaledSurface) {
    // The scale doubles each size, and its negative x must count as a positive length. The slanted
    // ray drops 3 to the box's top at 0.6 per unit, so it travels 5. At x = 1.9 the cylinder is
    // still flat on top, where a capsule would curve away. The last sphere is hit at 48, beyond
    // the limit of 20.
    const struct {
        Shape shape;
        Ray ray;
        std::optional<float> distance;
    } cases[] = {
        {Shape::Box({100, 1, 100}), {{0, 4, -4}, {0, -0.6f, 0.8f}}, 5},
        {Shape::Sphere(1), {{0, 0, -5}, kForward}, 3},
        {Shape::Capsule(1, 4), {{0, 9, 0}, -kUp}, 5},
        {Shape::Cylinder(1, 4), {{1.9f, 9, 0}, -kUp}, 5},
        {Shape::Sphere(1), {{2.1f, 0, -5}, kForward}, std::nullopt},
        {Shape::Sphere(1), {{0, 0, -50}, kForward}, std::nullopt},
    };
    for (const auto& c : cases) {
        test::Stage stage;
        Object& object = stage.Add();
        object.SetLocalScale({-2, 2, 2});
        object.Add<Collider>(c.shape);
        stage.RunFrames();
        const auto hit = Raycast(c.ray, 20);
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        EXPECT_NEAR(hit ? hit->distance : 0, c.distance.value_or(0), 1e-3f);
    }
}

}  // namespace
}  // namespace engine
