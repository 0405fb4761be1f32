/*
 * Covers the life of objects and the work tied to them: component hooks, routines, tweens, events,
 * copies, scene changes and input. Most tests change something, run frames on a stage and then
 * compare a record of calls, a counter or the log. Much of the work waits for a frame, so whether
 * a check comes before or after RunFrames is part of what it tests.
 */
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/scene/clock.h"
#include "engine/scene/tween.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Holds its list by reference, so recorders on several objects, and copies of them, write into one
// sequence. The list must outlive the stage, which is why tests declare it first: destroying the
// stage may still call hooks.
class Recorder : public Component {
public:
    explicit Recorder(Calls& record, std::string label = "") : calls(record), label_(std::move(label)) {}

    Calls& calls;
    Ref<Object> partner;
    Event<> poked;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Trigger() override { Note("trigger " + Self().name); }

private:
    void Note(const std::string& call) { calls.push_back(label_ + call); }

    std::string label_;
};

struct Owner : Component {};

// The count goes up only if the routine is resumed after its wait, so it shows whether a dropped
// routine really stopped. The pointer must stay valid for as long as the routine can run.
Routine CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

TEST(Component, RunsItsHooksInOrderAndOnlyWhileActive) {
    Calls calls;
    test::Stage stage;
    Object& parent = stage.Add();
    parent.AddChild("child").Add<Recorder>(calls);
    EXPECT_THAT(calls, IsEmpty()) << "it must be wired before it is created";

    stage.RunFrames();
    // Taking the list out leaves it empty, so the next check sees only what follows.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("create", "enable", "start", "update", "late"));
    parent.SetActive(false);
    stage.RunFrames();
    parent.SetActive(true);
    stage.RunFrames();
    parent.Destroy();
    stage.RunFrames();
    // Switching the parent off reaches the child and stops its updates. Coming back enables it
    // without a second create or start, and destroying it disables it first.
    EXPECT_THAT(calls, ElementsAre("disable", "enable", "update", "late", "disable", "destroy"));
}

TEST(Component, ThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        Ref<Object> unset;
        // Following the empty reference throws in the middle of the frame. The other component
        // must still get its update, and one frame must leave one log entry.
        void OnUpdate() override { unset->SetActive(false); }
    };
    Calls calls;
    test::Stage stage;
    stage.Add().Add<Faulty>();
    stage.Add().Add<Recorder>(calls);
    stage.RunFrames();
    EXPECT_THAT(stage.log, ElementsAre("Exception: followed an empty reference to engine::Object"));
    EXPECT_THAT(calls, testing::Contains("update"));
}

TEST(Lifetime, NothingRunsOnceItsOwnerIsGone) {
    for (const bool destroy : {false, true}) {
        test::Stage stage;
        int runs = 0;
        Event<> event;
        auto& owner = stage.Add().Add<Owner>();
        const Ref<Owner> handle = owner;
        // The owner has to be alive before work is tied to it, so that the destroyed case tests
        // the end of a running owner and not one that never began.
        stage.RunFrames();

        owner.Run(CountAfter(Seconds(0.1f), &runs));
        owner.After(0.1f, [&] { ++runs; });
        TweenLocalPosition(owner.Self(), {1, 0, 0}, 0.1f, {.onComplete = [&] { ++runs; }});
        event.Subscribe(owner, [&] { ++runs; });
        auto answer = owner.Guard([&] { ++runs; });

        if (destroy) owner.Self().Destroy();
        stage.RunSeconds(1);
        event.Raise();
        answer();
        // The routine, the delayed call, the tween, the event and the guarded answer add one each.
        // With the owner gone, raising the event and calling the answer must still be possible and
        // do nothing.
        EXPECT_EQ(runs, destroy ? 0 : 5);
        EXPECT_EQ(!handle, destroy);
    }
}

TEST(Lifetime, ARoutineMayDestroyItsOwnObject) {
    struct Fuse : Component {
        int* count;
        // Destroying the object does not cut the routine off at that line: it goes on to its next
        // wait, so the first count happens. It is never resumed from there, so the second does
        // not.
        Routine Burn() {
            co_await NextFrame();
            Self().Destroy();
            ++*count;
            co_await NextFrame();
            ++*count;
        }
        void OnStart() override { Run(Burn()); }
    };
    test::Stage stage;
    int count = 0;
    stage.Add().Add<Fuse>().count = &count;
    stage.RunFrames(5);
    EXPECT_EQ(count, 1);
}

TEST(Routine, WaitsOnItsOwnClockAndForInnerRoutines) {
    test::Stage stage;
    auto& owner = stage.Add().Add<Owner>();
    int scaled = 0, real = 0, nested = 0;
    Time::SetScale(0.5f);
    owner.Run(CountAfter(Seconds(1), &scaled));
    owner.Run(CountAfter(RealSeconds(1), &real));
    // The pointer is passed as an argument and not captured, because the lambda object is gone
    // after this statement while the routine, which would read captures through it, is still
    // waiting.
    owner.Run([](int* count) -> Routine {
        co_await CountAfter(Frames(2), count);
        co_await CountAfter(NextFrame(), count);
    }(&nested));

    stage.RunFrames(2);
    EXPECT_EQ(nested, 1);
    stage.RunSeconds(1.1f);
    // At half speed, 1.1 s of real time is only about 0.55 s of game time, so just the real wait
    // is over. The scaled one needs 2 s.
    EXPECT_EQ(std::tuple(scaled, real, nested), std::tuple(0, 1, 2));
    stage.RunSeconds(1);
    EXPECT_EQ(scaled, 1);
}

TEST(Tween, WaitsEasesAndArrivesExactly) {
    test::Stage stage;
    Object& object = stage.Add("card", {0.1f, 0, 0});
    TweenFromOffset(object, {100, 0, 0}, 1, {.ease = Ease::InOutCubic, .delay = 0.5f});
    stage.RunSeconds(0.25f);
    // The offset applies at once, even during the delay; otherwise the card would show at its
    // final place and then jump away.
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 100.1f);
    stage.RunSeconds(0.5f);
    // A quarter of the way in, the ease gives 4 × 0.25³ = 0.0625, so 6.25 of the 100 are covered.
    EXPECT_NEAR(object.LocalPosition().x, 100.1f - 6.25f, 0.01f);
    stage.RunSeconds(1);
    // Exact equality is meant: adding up steps or taking 100 from 100.1 in floats would miss 0.1
    // by a little.
    EXPECT_EQ(object.LocalPosition().x, 0.1f);
}

TEST(Object, CopyRepointsOnlyTheReferencesInsideIt) {
    Calls calls;
    test::Stage stage;
    Object& outside = stage.Add("outside");
    Object& row = stage.Add("row");
    // While the row is inactive its recorders are not created, so the frame below leaves the list
    // empty and the hooks of the copy stand alone in it.
    row.SetActive(false);
    auto& head = row.Add<Recorder>(calls);
    head.partner = row.AddChild("label");
    head.partner->Add<Recorder>(calls).partner = outside;
    head.poked.Subscribe(head, &Recorder::Trigger);
    stage.RunFrames();

    Object& copy = row.Copy();
    copy.name = "copy";
    EXPECT_EQ(copy.Require<Recorder>().partner.Get(), &copy.Child(0));
    EXPECT_EQ(copy.Child(0).Require<Recorder>().partner.Get(), &outside);
    EXPECT_EQ(head.partner.Get(), &row.Child(0));
    // The subscription counts as a reference inside the row, so the copy's event must call the
    // copy's recorder. The new name in the record proves which one answered.
    copy.Require<Recorder>().poked.Raise();
    copy.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("trigger copy", "create", "enable", "create", "enable"));
}

TEST(Object, PosesAreLeftHandedAndFollowTheParent) {
    test::Stage stage;
    Object& parent = stage.Add("parent", {1, 0, 0});
    Object& child = parent.AddChild("child", {0, 0, 2});
    EXPECT_EQ(child.Position(), Vec3(1, 0, 2));
    parent.SetRotation(Euler({0, 90, 0}));
    // A yaw of 90 turns +z onto +x, so the child, 2 ahead of its parent at x = 1, comes to x = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    child.SetPosition({5, 5, 5});
    child.LookAt({5, 5, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 5, 5)), 1e-5f);
    // Facing -z with y up, a left-handed frame has its right along -x.
    EXPECT_LT(glm::distance(child.Right(), Vec3(-1, 0, 0)), 1e-5f);
    EXPECT_LT((Euler({30, 0, 0}) * kForward).y, 0) << "a positive pitch looks down";
}

SceneCatalog SampleScenes() {
    SceneCatalog scenes;
    scenes.Add("Menu", [](Scene& scene) { scene.Add("menu"); });
    scenes.Add("Overlay", [](Scene& scene) { scene.Add("overlay"); });
    scenes.Add("Broken", [](Scene&) { throw std::runtime_error("no art"); });
    // A family serves any name with this prefix, and its builder names the object after the scene,
    // so tests can see which member was built.
    scenes.AddFamily("League_", [](Scene& scene) { scene.Add(scene.Name()); });
    return scenes;
}

TEST(Scenes, TheLastRequestWinsAndKeptObjectsSurvive) {
    test::Stage stage(SampleScenes());
    const Ref<Object> dropped = stage.Add(), kept = stage.Add();
    kept->KeepAcrossScenes();
    Scenes::Load("League_Asia");
    // Both requests arrive before a frame runs, so only this one is carried out. It also shows
    // that the case of the name does not matter, as the current name is the one in the catalogue.
    Scenes::Load("menu");
    stage.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
    EXPECT_TRUE(kept && !dropped);

    Scenes::LoadAdditive("Overlay");
    stage.RunFrames();
    EXPECT_TRUE(Scenes::Root().Find("menu") && Scenes::Root().Find("overlay"));
    // Reloading builds the main scene again and drops what was added on top of it.
    Scenes::Reload();
    stage.RunFrames();
    EXPECT_TRUE(Scenes::Root().Find("menu") && !Scenes::Root().Find("overlay"));
}

TEST(Scenes, AnUnknownOrBrokenOneLeavesTheCurrentRunning) {
    test::Stage stage(SampleScenes());
    // The first name is valid and becomes the current scene. The second is not in the catalogue
    // and the third throws while it is being built, so the old scene may not be given up before
    // the new one is complete.
    for (const char* name : {"League_Asia", "Nowhere", "Broken"}) {
        Scenes::Load(name);
        stage.RunFrames();
        EXPECT_EQ(Scenes::CurrentName(), "League_Asia");
        EXPECT_TRUE(Scenes::Root().Find("League_Asia"));
    }
    EXPECT_THAT(stage.log, ElementsAre("No scene is named \"Nowhere\"", "Exception: no art"));
}

TEST(Input, AQuickTapSpansTwoFramesAndAClaimHidesOnlyThatPress) {
    test::Stage stage;
    for (const bool claim : {true, false}) {
        // Press and release both arrive before a frame. Reported together, the press would be lost
        // to code that looks once a frame, so the release is held back to the next one.
        InputFeed::SetPointer({10, 20}, true);
        InputFeed::SetPointer({10, 20}, false);
        stage.RunFrames();
        if (claim) Input::ClaimPointer();
        EXPECT_TRUE(Input::RawPointer().down && Input::RawPointer().held);
        // Claiming hides the press from Touch but not from RawPointer, through to its release. The
        // second round shows that the claim does not carry over to the next press.
        EXPECT_EQ(Input::Touch().held, !claim);
        stage.RunFrames();
        EXPECT_TRUE(Input::RawPointer().up);
        EXPECT_EQ(Input::Touch().up, !claim);
    }
}

TEST(Input, NamedControlsReadKeysAndPad) {
    test::Stage stage;
    InputFeed::SetKey(Key::PadA, true);
    InputFeed::SetKey(Key::Left, true);
    InputFeed::SetStick(Stick::LeftY, 0.5f);
    InputFeed::SetStick(Stick::RightX, 0.05f);
    stage.RunFrames();
    EXPECT_TRUE(Input::Button("Shot").down);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical"), 0.5f);
    EXPECT_EQ(Input::Axis("RightStickHorizontal"), 0) << "inside the dead zone";
}

}  // namespace
}  // namespace engine
