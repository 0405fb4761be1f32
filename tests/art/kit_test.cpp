/*
 * Exercises the interface building blocks by placing them on a test stage, running frames, and
 * then reading the visible texts or tapping controls by name. The fixture's member order matters,
 * because both the finger and the screen column are built from the stage declared before them.
 */
#include "art/ui/kit.h"

#include <gmock/gmock.h>

#include "support/finger.h"

namespace art {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Kit : public testing::Test {
protected:
    std::vector<std::string> Texts() {
        // Frames run first so that the texts reflect whatever the test changed since the last
        // call.
        stage.RunFrames();
        return engine::VisibleTexts();
    }

    test::Stage stage;
    test::Finger finger{stage};
    Node<> screen = Layer(stage.Add(), "screen").AsColumn();
};

TEST_F(Kit, CopiedControlsWorkOnTheCopy) {
    // The original stays hidden, so the texts and taps below can only come from the activated
    // copy.
    auto original = Column(screen).Hidden();
    auto tabs = Tabs(original, {"ONE", "TWO"});
    tabs->pages = {Label(original, "first"), Label(original, "second")};
    auto toggle = Toggle(original, "", "toggle", false);
    engine::Object& copy = original.Self().Copy();
    copy.SetActive(true);

    EXPECT_THAT(Texts(), ElementsAre("ONE", "TWO", "first"));
    finger.Tap("two");
    finger.Tap("toggle");
    EXPECT_THAT(Texts(), ElementsAre("ONE", "TWO", "second"));
    EXPECT_TRUE(copy.GetInChildren<Switch>()->isOn);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(tabs->Selected(), 0);
}

TEST_F(Kit, ListSaysSoOnlyWhileItIsEmpty) {
    auto row = Label(ScrollList(screen, "Nothing yet"), "A row").Hidden();
    EXPECT_THAT(Texts(), ElementsAre("Nothing yet"));
    row.Self().SetActive(true);
    EXPECT_THAT(Texts(), ElementsAre("A row"));
}

TEST_F(Kit, QuestionCoversTheScreenAndGivesOneAnswer) {
    PrimaryButton(screen, "PLAY", "play");
    std::string answers;
    for (const engine::Key key : {engine::Key::Escape, engine::Key::Enter}) {
        Confirm(
            {"SURE?"}, [&] { answers += "yes "; }, [&] { answers += "no "; });
        EXPECT_THAT(finger.WithinReach(), ElementsAre("back", "continue"));
        finger.Press(key);
        // The second press must find no dialog left. Escape then adds a single "no " and Enter a
        // single "yes ".
        finger.Press(key);
        EXPECT_THAT(finger.WithinReach(), ElementsAre("play"));
    }
    EXPECT_EQ(answers, "no yes ");
}

TEST_F(Kit, ToastReplacesTheLastAndLeaves) {
    Toast("Old");
    Toast("New");
    EXPECT_THAT(Texts(), ElementsAre("New"));
    stage.RunSeconds(4);
    EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
}  // namespace art
