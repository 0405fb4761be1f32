/*
 * Builds small widget trees on a canvas and checks where they land in the window, which of them
 * take presses, keys and scrolling, and which pixels they leave. The fixture's stage runs the
 * frames, its finger plays the user, and buttons made by AddButton write their names into clicks,
 * so a test compares the order of presses with one list. Layout is settled by running frames,
 * which is why Rect runs one before it measures. Expected numbers are in window pixels, which
 * equal canvas units at the fixture's 1280 by 720.
 */
#include <gmock/gmock.h>

#include "art/ui/basics.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "engine/ui/text_field.h"
#include "engine/window.h"
#include "support/finger.h"

namespace engine {
namespace {

using art::Box;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public testing::Test {
protected:
    // At this size the canvas scale is 1. The canvas test switches to other sizes, so the fixture
    // sets it for itself.
    Widgets() { InputFeed::SetScreenSize({1280, 720}); }

    /// Left, top, width and height in window pixels.
    std::array<long, 4> Rect(Object& widget) {
        // A frame has to pass before the area is read, or changes made since the last one would
        // not show in it. Rounding then hides fractions: 88.2 is reported as 88.
        stage.RunFrames();
        const Area area = WindowArea(widget).value();
        return {std::lround(area.min.x), std::lround(area.min.y), std::lround(area.Size().x),
                std::lround(area.Size().y)};
    }

    // The name is captured by value because the click handler outlives this call. Without an At
    // the button sits in the middle of its parent.
    art::Node<> AddButton(Object& parent, std::string name) {
        return Box(parent, name).Size(200, 100).OnClick([this, name] { clicks.push_back(name); });
    }

    /// Twenty rows of 100 in a window of 300 at the top left.
    art::Node<ScrollView> AddList() {
        // The rows add up to 2000, so 1700 of them lie out of view and row n starts at 100 times
        // n.
        auto list = art::Column(canvas, 0).At(kTopLeft).Size(200, 300).With<ScrollView>();
        for (int row = 0; row < 20; ++row) AddButton(list, std::to_string(row));
        stage.RunFrames();
        return list;
    }

    // Members are built in this order: the finger and the canvas both need the stage to exist
    // already.
    test::Stage stage;
    test::Finger finger{stage};
    art::Node<> canvas = art::Layer(stage.Add(), "canvas");
    std::vector<std::string> clicks;
};

// The scale is the smaller of width / 1280 and height / 720. At 1024 by 768 that is 0.8, so the
// box is 80 by 40 with a margin of 8 and its left edge is 1024 - 8 - 80 = 936. At 2400 by 1080 it
// is 1.5, not 1.875, and the canvas gains width instead.
TEST_F(Widgets, CanvasGrowsInWhicheverDirectionTheWindowDoes) {
    auto corner = Box(canvas).At(kBottomRight).Size(100, 50).Margin(10);
    const std::pair<PixelSize, std::array<long, 4>> cases[] = {{{1280, 720}, {1170, 660, 100, 50}},
                                                               {{1024, 768}, {936, 720, 80, 40}},
                                                               {{2400, 1080}, {2235, 990, 150, 75}}};
    for (const auto& [window, rect] : cases) {
        InputFeed::SetScreenSize(window);
        EXPECT_EQ(Rect(corner), rect);
    }
}

// Inside the padding 520 remain. The fixed box takes 200 and the two gaps 20, so the fills share
// 300 as 100 and 200. The floating badge takes neither room nor gap and ignores the padding.
TEST_F(Widgets, RowSharesItsSpareRoomAmongActiveChildren) {
    auto row = art::Row(canvas, 10).At(kTopLeft).Size(540, 100).Pad(10);
    auto fixed = Box(row).Size(200, 40);
    auto one = Box(row).Fill(1);
    auto two = Box(row).Fill(2);
    auto badge = Box(row).Floating(kTopRight).Size(20, 20);
    EXPECT_THAT(Rect(fixed), ElementsAre(10, 30, 200, 40));
    EXPECT_THAT(Rect(one), ElementsAre(220, 10, 100, 80));
    EXPECT_THAT(Rect(two), ElementsAre(330, 10, 200, 80));
    EXPECT_THAT(Rect(badge), ElementsAre(520, 0, 20, 20));
    // Hiding a child frees its gap as well as its width: 520 - 200 - 10 = 310 for the remaining
    // fill.
    one.Hidden();
    EXPECT_THAT(Rect(two), ElementsAre(220, 10, 310, 80));
}

// Two columns with a gap of 20 in 420 are 200 wide each, so the cell of aspect 2 is 100 high and
// outgrows its neighbour of 30. The second line starts at 100 + 20 = 120, and the grid ends at 120
// + 50 = 170.
TEST_F(Widgets, GridLinesAreAsHighAsTheirHighestCell) {
    auto grid = art::Grid(canvas, 2, 20).At(kTopLeft).Width(420);
    Box(grid).Height(30);
    Box(grid).Aspect(2);
    auto third = Box(grid).Height(50);
    EXPECT_THAT(Rect(third), ElementsAre(0, 120, 200, 50));
    EXPECT_THAT(Rect(grid), ElementsAre(0, 0, 420, 170));
}

TEST_F(Widgets, LongContentGivesWayToItsNeighbours) {
    auto row = art::Row(canvas, 0).At(kTopLeft).Width(300);
    auto words = art::Paragraph(row, "Far too many words for one line of this row");
    // The minimum of 100 is kept, so the paragraph has to wrap within the other 200.
    auto button = Box(row).MinSize(100, 10);
    EXPECT_THAT(Rect(words), ElementsAre(0, 0, 200, 88));  // three lines of 21 x 1.4
    EXPECT_THAT(Rect(button), ElementsAre(200, 0, 100, 88));

    // The column can be no higher than the canvas. The list gives up what the box of 120 needs and
    // keeps 720 - 120 = 600 as its window, which leaves 5000 - 600 = 4400 to scroll.
    auto column = art::Column(canvas, 0).At(kTopLeft);
    auto list = art::Column(Box(column)).With<ScrollView>();
    Box(list).Size(50, 5000);
    EXPECT_THAT(Rect(Box(column).Size(50, 120)), ElementsAre(0, 600, 50, 120));
    EXPECT_EQ(list->Range(), 4400);
}

// Position counts upwards in y, so the centre goes from (640, 360) to (740, 310). Doubled and
// turned a quarter, 200 by 100 becomes 200 wide and 400 high. The first tap hits the place the
// button had before its pose, the second a place it covers only because of it.
TEST_F(Widgets, PoseMovesTheWidgetAndWhereItIsPressed) {
    auto button = AddButton(canvas, "button");
    button.Self().SetLocalPosition({100, 50, 0});
    button.Self().SetLocalScale(Vec3(2));
    button.Self().SetLocalRotation(AngleAxis(90, kForward));
    EXPECT_THAT(Rect(button), ElementsAre(640, 110, 200, 400));
    finger.TapAt({630, 360});
    EXPECT_THAT(clicks, IsEmpty());
    finger.TapAt({650, 120});
    EXPECT_THAT(clicks, ElementsAre("button"));
}

// A disabled button still swallows the press without clicking, whereas a fully faded button and a
// plain shape let it through. The release has to follow the press: whoever did not get one must
// not see the other.
TEST_F(Widgets, PressReachesTheWorldOnlyWhereNoWidgetTakesIt) {
    AddButton(canvas, "button").At(kTopLeft);
    AddButton(canvas, "disabled").At(kTopRight).Self().Require<Button>().interactable = false;
    AddButton(canvas, "faded").At(kBottomLeft).Opacity(0);
    art::Shape(canvas, kWhite).Size(100, 100);
    stage.RunFrames();
    const std::pair<Vec2, bool> cases[] = {
        {{50, 50}, false}, {{1250, 50}, false}, {{50, 700}, true}, {{640, 360}, true}};
    for (const auto& [point, reaches] : cases) {
        finger.Set(point, true);
        EXPECT_EQ(Input::Touch().down, reaches) << point.x << " " << point.y;
        finger.Set(point, false);
        EXPECT_EQ(Input::Touch().up, reaches);
    }
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(Widgets, SlidingOffAButtonCancelsThePress) {
    AddButton(canvas, "button").At(kTopLeft);
    finger.Set({50, 50}, true);
    finger.Set({400, 50}, false);
    EXPECT_THAT(clicks, IsEmpty());
}

// A blocking layer covers what lies under it by its order and not by age, so the button added
// after the popup is out of reach too.
TEST_F(Widgets, KeysAndFingersReachOnlyWhatNoPanelCovers) {
    AddButton(canvas, "continue").At(kTopLeft);
    auto popup = art::Layer(canvas, "popup", 1).Blocking();
    AddButton(popup, "back").Hides(popup);
    AddButton(canvas, "added later").At(kTopRight);
    EXPECT_THAT(finger.WithinReach(), ElementsAre("back"));

    // Enter looks for a "continue" button and the tap aims at one, but the popup covers it, so
    // neither adds a click.
    finger.Press(Key::Enter);
    finger.TapAt({50, 50});
    // Escape presses the popup's "back", which hides the popup. The key counts as used up, so the
    // world must not see it go down as well.
    InputFeed::SetKey(Key::Escape, true);
    stage.RunFrames();
    EXPECT_FALSE(Input::Get(Key::Escape).down);
    // With the popup gone, "continue" is in reach again and the pad's button finds it.
    finger.Press(Key::PadA);
    EXPECT_THAT(clicks, ElementsAre("back", "continue"));
}

TEST_F(Widgets, EscapeTakesAStandInForBackOnlyWhenNoBackIsInReach) {
    AddButton(canvas, "continue").At(kTopLeft).Self().Require<Button>().standsInForBack = true;
    auto back = AddButton(canvas, "back").At(kTopRight);
    auto popup = art::Layer(canvas, "popup", 1).Blocking();
    Box(popup, "back").Size(200, 100).OnClick([this] { clicks.push_back("closed"); }).Hides(popup);

    finger.Press(Key::Escape);
    finger.Press(Key::Escape);
    back.Hidden();
    finger.Press(Key::PadB);
    EXPECT_THAT(clicks, ElementsAre("closed", "back", "continue"));
}

TEST_F(Widgets, DraggingScrollsWithoutClickingAndGlidesOnWhilePaused) {
    auto list = AddList();
    // With game time stopped, the glide can move on only if it does not depend on the time scale.
    Time::SetScale(0);
    // The finger travels from 250 to 50, and the offset follows it one to one to 200. The release
    // at speed then carries the list past 230.
    for (float y = 250; y >= 50; y -= 20) finger.Set({100, y}, true);
    EXPECT_EQ(list->Offset(), 200);
    finger.Set({100, 50}, false);
    stage.RunFrames(5);
    finger.TapAt({100, 50});  // only stops it
    const float stoppedAt = list->Offset();
    stage.RunSeconds(1);
    EXPECT_GT(stoppedAt, 230);
    EXPECT_EQ(list->Offset(), stoppedAt);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Widgets, RowOutOfViewIsReachedByTheWheel) {
    auto list = AddList();
    // Row 3 would lie at this height if the list did not clip it, so the tap must hit nothing.
    finger.TapAt({100, 350});
    for (const char* row : {"19", "7", "0"}) {
        const ReachableButton hidden = finger.Find(row);
        // Find tells where to hold the pointer and how far to turn the wheel. The rows are chosen
        // so that each is out of view after the one before: the end, then back up, then the top.
        ASSERT_EQ(hidden.scrollView, &*list);
        InputFeed::MovePointer(hidden.point);
        InputFeed::TurnWheel(hidden.wheelNotches);
        finger.Tap(row);
    }
    EXPECT_THAT(clicks, ElementsAre("19", "7", "0"));

    // Reveal centres the row: it starts at 1000, and an offset of 900 puts its 100 in the middle
    // of the window of 300.
    list->Reveal(list.Self().Child(10));
    EXPECT_THAT(Rect(list.Self().Child(10)), ElementsAre(0, 100, 200, 100));
}

TEST_F(Widgets, FocusedFieldTakesTheKeys) {
    AddButton(canvas, "continue").At(kTopLeft);
    auto field = Box(canvas, "field").Size(200, 60).With<TextField>();
    field->maxLength = 4;
    field->onSubmit.Subscribe(*field, [&] { clicks.push_back(field->text); });
    InputFeed::Type("ignored");
    finger.Tap("field");
    InputFeed::Type("aZo\u00EBxyz");
    stage.RunFrames();
    finger.Press(Key::Backspace);
    finger.Press(Key::Enter);
    finger.Press(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("aZo", "continue"));
}

TEST_F(Widgets, AreDrawnRoundedFilledFadedAndClipped) {
    constexpr Color kRed{1, 0, 0}, kHalfRed = Color::Bytes(128, 0, 0);
    art::Shape(canvas, kBlack);
    art::Shape(canvas, kRed).At(kTopLeft).Size(200, 200).Round(60);
    auto dial = art::Shape(canvas, kRed).Size(200, 200);
    dial->fillDirection = Image::Direction::Clockwise;
    // The fill runs clockwise from the top, so 0.625 is 225 degrees and ends at the lower left
    // diagonal. Of the dial's four samples below, the two at about 40 and 194 degrees are red,
    // those at about 256 and 326 are not.
    dial->fillAmount = 0.625f;
    art::Shape(Box(canvas).At(kTopRight).Size(100, 100).Opacity(0.5f), kRed);
    art::Shape(Box(canvas).At(kBottomLeft).Size(100, 100).Clipped(), kRed).Size(400, 400);
    art::Picture(canvas, "pictures/missing.svg", 50);
    stage.RunFrames();

    const Window window({.offscreen = true});
    Renderer renderer;
    const platform::Path enlarged = stage.Folder() / "enlarged.png";
    Renderer::RequestPhotograph(enlarged, {1920, 1080});
    for (int frame = 0; frame < 2; ++frame) renderer.Draw({1280, 720});
    // The photograph is 1.5 times the canvas, so this pixel is about (1267, 93) there, inside the
    // half faded box at the top right.
    EXPECT_EQ(Bitmap::FromDownload(platform::ReadFile(enlarged)).At(1900, 140), kHalfRed);
    const Bitmap picture = renderer.Capture();
    // The samples sit close to edges to catch errors of one pixel: 199 is the last column of the
    // rounded shape and 200 the first outside it, as 99 and 100 are for the clipped one. (5, 5)
    // lies beyond the rounding of 60.
    const std::pair<PixelSize, Color> cases[] = {
        {{5, 5}, kBlack},       {{100, 0}, kRed},   {{199, 100}, kRed},   {{200, 100}, kBlack},
        {{690, 300}, kRed},     {{620, 440}, kRed}, {{560, 380}, kBlack}, {{600, 300}, kBlack},
        {{1230, 50}, kHalfRed}, {{99, 700}, kRed},  {{100, 700}, kBlack},
    };
    for (const auto& [pixel, color] : cases)
        EXPECT_EQ(picture.At(pixel.x, pixel.y), color) << pixel.x << " " << pixel.y;
    // Once for each of the two sizes, and not again in the second frame.
    const auto namesIt = testing::HasSubstr("pictures/missing.svg");
    EXPECT_THAT(stage.log, ElementsAre(namesIt, namesIt));
}

}  // namespace
}  // namespace engine
