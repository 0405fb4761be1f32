/*
 * Drives a MenuSystem on a test stage through opening, going back and popups, and checks what is
 * visible once a given time has passed. The fixture gives the system two screens, A and B, and two
 * popups, p and q, and opens A before each test. Tests then issue moves, let the stage run for
 * some seconds and compare the active menus as one string. The timings matter, because several
 * cases make a second move while the first is still sliding.
 */
#include "career/menus/framework/menu_system.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace QN {
namespace {

class CountingMenu : public MenuGroup {
public:
    int focuses = 0;

    void Focus() override { ++focuses; }
};

class MenuSystemTest : public testing::Test {
protected:
    // The members below are initialized before this body runs, so all four menus exist when the
    // first one opens. This opening also accounts for one focus of A.
    MenuSystemTest() {
        stage.RunFrames();
        system.GoToMenu(first);
    }

    CountingMenu& AddMenu(const std::string& name, bool isPopup = false) {
        engine::Object& object = system.Self().AddChild(name);
        // The parts rest at x 0 and at heights 0, 10 and 20, the positions to which the slides
        // must return them.
        for (int i = 0; i < 3; ++i) object.AddChild("part", {0, 10.f * i, 0});
        auto& menu = object.Add<CountingMenu>();
        menu.isPopupMenu = isPopup;
        menu.isRememberedInHistory = !isPopup;
        return menu;
    }

    /// The menus that show, from the back to the front.
    std::string Showing() const {
        std::string names;
        for (const engine::Object* menu : system.Self().Children())
            names += menu->IsActive() ? menu->name : "";
        return names;
    }

    test::Stage stage;
    // Has to follow `stage` and precede the menus, since AddMenu hangs each menu under this
    // object.
    MenuSystem& system = stage.Add("menus").Add<MenuSystem>();
    CountingMenu& first = AddMenu("A");
    CountingMenu& second = AddMenu("B");
    CountingMenu& popup = AddMenu("p", true);
    CountingMenu& otherPopup = AddMenu("q", true);
};

TEST_F(MenuSystemTest, ChildrenArriveLastFirstAndTheNextScreenOpensAfterTheShortestSlide) {
    const auto arrived = [&](int child) { return first.Self().Child(child).LocalPosition().x == 0; };
    EXPECT_EQ(first.Self().Child(0).LocalPosition().x, 12000);
    stage.RunSeconds(0.8f);
    EXPECT_TRUE(arrived(2) && !arrived(1));
    stage.RunSeconds(0.2f);
    EXPECT_TRUE(arrived(1) && !arrived(0));

    system.GoToMenu("b");
    // Brackets the change of screen: A still shows at 0.65 seconds and B has replaced it by 0.75.
    // The lower-case name also has to find "B".
    stage.RunSeconds(0.65f);
    EXPECT_EQ(Showing(), "A");
    stage.RunSeconds(0.1f);
    EXPECT_EQ(Showing(), "B");

    // Back at once: the slides that were cut short must not displace anything.
    system.GoToPreviousMenu();
    stage.RunSeconds(2);
    EXPECT_EQ(Showing(), "A");
    EXPECT_EQ(first.Self().Child(0).LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(first.Self().Child(2).LocalPosition(), engine::Vec3(0, 20, 0));
}

TEST_F(MenuSystemTest, BackClosesOnlyTheUpperPopupHoweverOftenItIsPressed) {
    system.GoToMenu(otherPopup);
    system.GoToMenu(popup);
    system.GoToMenu(popup);
    // p was added before q yet is listed after it, so opening a popup has to bring it to the
    // front. Asking for p again must not focus it twice.
    EXPECT_EQ(Showing(), "Aqp");
    EXPECT_EQ(popup.focuses, 1);

    system.GoToPreviousMenu();
    // Pressed while p is still leaving, so it must not close q as well. q regains focus once p is
    // gone, its second time, while A stays covered and keeps its single focus.
    system.GoToPreviousMenu();
    stage.RunSeconds(0.4f);
    EXPECT_EQ(Showing(), "Aq");
    EXPECT_EQ(otherPopup.focuses, 2);
    EXPECT_EQ(first.focuses, 1);
}

TEST_F(MenuSystemTest, AMoveClosesWhatWasShowingAndKeepsAPopupThatOpensMeanwhile) {
    system.GoToMenu(popup);
    system.GoToMenu(second);
    system.GoToMenu(otherPopup);
    stage.RunSeconds(1);
    EXPECT_EQ(Showing(), "Bq");
    EXPECT_EQ(system.currentMenu(), &otherPopup);

    system.GoToPreviousMenu();
    stage.RunSeconds(1);
    system.GoToPreviousMenu();
    // No time is run before this check, so going back has to show A at once.
    EXPECT_EQ(Showing(), "A");
}

TEST_F(MenuSystemTest, APopupAskedForWhileItLeavesComesBack) {
    system.GoToMenu(popup);
    system.GoToPreviousMenu();
    system.GoToMenu(popup);
    // Long enough for the interrupted departure to have ended, which must not hide the reopened
    // popup.
    stage.RunSeconds(2);
    EXPECT_EQ(Showing(), "Ap");
    EXPECT_EQ(system.prevMenu(), &first);
}

TEST_F(MenuSystemTest, BackWithoutHistoryUsesTheFallbackOrStays) {
    system.GoToPreviousMenu();
    EXPECT_EQ(Showing(), "A");
    first.previousScreenFallback = second;
    system.GoToPreviousMenu();
    EXPECT_EQ(Showing(), "B");
    // The first line comes from the press that stayed on A, the second from the one that used the
    // fallback.
    EXPECT_THAT(stage.log, testing::ElementsAre("prevmenu is missing and there's no fallback for A",
                                                "Had to use previousScreenFallback B"));
}

}  // namespace
}  // namespace QN
