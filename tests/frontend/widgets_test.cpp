/*
 * Checks the widgets that several screens share: the dialog, the statistics card, popups, coloured
 * percentages, moving objects, timers and the lookup of flags. A widget is put on the stage,
 * frames or seconds are run, and the test reads the visible texts, the buttons in reach or the
 * state of the object. Several widgets wait before they act, so tests often look twice, once just
 * before the moment and once after it.
 */
#include <gmock/gmock.h>

#include "art/ui/basics.h"
#include "data/cricketer.h"
#include "frontend/widgets/flags_object.h"
#include "frontend/widgets/motion.h"
#include "frontend/widgets/text_colors.h"
#include "frontend/widgets/visibility.h"
#include "platform/house_adverts.h"
#include "scenes/common/stats_card.h"
#include "scenes/common/top_bar.h"
#include "services/kx_advertisement.h"
#include "support/finger.h"

namespace {

using engine::Color;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

class SharedWidgets : public testing::Test {
protected:
    test::Stage stage;
    test::Finger finger{stage};
    art::Node<> screen = art::Layer(stage.Add(), "screen");
};

TEST_F(SharedWidgets, DialogRunsItsActionOnceAndOnlyWhenAffirmed) {
    // Its get-credits button stands greyed until a video is ready.
    platform::Install<platform::AdvertClient, platform::HouseAdverts>(
        [](platform::HouseAdverts&, platform::AdFormat) {});
    stage.Add().Add<KXAdvertisement>().Initialize();
    stage.RunSeconds(0.5f);
    Kestbar& bar = scenes::AddDialogBox(screen);
    int runs = 0;
    // The third argument decides whether the get_credits button is shown.
    bar.ShowDialogueBox("Head", "Words", true);
    EXPECT_THAT(finger.WithinReach(), ElementsAre("back", "get_credits", "continue"));

    bar.ShowDialogueBox("Head", "Words", false, [&] { ++runs; });
    EXPECT_THAT(finger.WithinReach(), ElementsAre("back", "continue"));
    finger.Tap("back");
    EXPECT_EQ(runs, 0);

    bar.ShowDialogueBox("Head", "Words", false, [&] { ++runs; });
    finger.Tap("continue");
    // The dialog is already closed and has let go of its action, so affirming again must not raise
    // the count to 2.
    bar.Affirmative();
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(finger.WithinReach(), IsEmpty());
}

// The action opens a new dialog while the first is being answered. If the dialog closed itself
// after running the action, it would take the second one down too.
TEST_F(SharedWidgets, DialogRaisedByTheAffirmativeActionStaysUp) {
    Kestbar& bar = scenes::AddDialogBox(screen);
    bar.ShowDialogueBox("First", "", false, [&] { bar.ShowDialogueBox("Second", "", false, [] {}); });
    finger.Tap("continue");
    EXPECT_THAT(engine::VisibleTexts(), ElementsAre("Second", "YES"));
}

// The card writes to one set of texts and leaves the other alone. At first the solid t_bowlHand
// stays empty although the hand is known.
TEST_F(SharedWidgets, StatsCardFillsEitherItsFlatOrItsSolidTexts) {
    const Cricketer cricketer{.firstName = "Ada",
                              .lastName = "Oak",
                              .kitNumber = 7,
                              .bat_skillShotPower = 91,
                              .bowl_Type = BowlerType::LegSpin,
                              .bowl_Skill = 75,
                              .bowl_Accuracy = 86,
                              .bowl_Speed = 88,
                              .bowl_RightHanded = false};
    auto card = scenes::AddStatsCard(screen, scenes::CardFace::Bowling);
    card->t_bowlHand = stage.Add().Add<engine::Text3D>();
    card->SetCardData(cricketer);
    stage.RunFrames();
    EXPECT_THAT(engine::VisibleTexts(), ElementsAre("80", "Ada Oak", "#7", "LegSpin", "75", "SKILL", "86",
                                                    "ACCURACY", "88 kph", "SPEED"));
    EXPECT_EQ(card->overall->color, (Color{1, 0.54f, 0.1f}));
    EXPECT_EQ(card->t_bowlHand->text, "");

    // Now the solid text is filled instead. The second cricketer has no name, yet the flat one
    // still reads "Ada Oak" because it was not written again.
    card->useTextMeshInstead = true;
    card->SetCardData({.bowl_RightHanded = false});
    EXPECT_EQ(card->t_bowlHand->text, "LEFT-ARM");
    EXPECT_EQ(card->name->text, "Ada Oak");
}

// The count outlives the popup, as a new object is made for each visit. The first enabling stays
// hidden, the second and third show it, and the fourth is past maxShown.
TEST_F(SharedWidgets, PopupShowsOnlyOnItsNumberedEnablings) {
    std::vector<bool> shown;
    for (int visit = 0; visit < 4; ++visit) {
        engine::Object& popup = stage.Add("hint");
        popup.Add<UIPopup>().maxShown = 3;
        stage.RunFrames();
        shown.push_back(popup.IsActive());
    }
    EXPECT_THAT(shown, ElementsAre(false, true, true, false));
}

// 86 and 85 fall into different bands. The number is read with no, one or two percent signs after
// it, and text without a number stays white.
TEST_F(SharedWidgets, PercentageIsColouredByItsBand) {
    const std::pair<const char*, Color> cases[] = {
        {"91%", {0.05f, 0.5f, 0.05f}}, {"86%", {0.55f, 1.92f * 0.55f, 0.016f * 0.55f, 1.1f}},
        {"85%%", {1, 0.54f, 0.1f}},    {"71", {1, 0.84f, 0.1f}},
        {"15%", {0.5f, 0, 0, 0.5f}},   {"n/a", engine::kWhite},
        {"%", engine::kWhite},
    };
    for (const auto& [text, color] : cases) {
        auto label = art::Label(screen, text);
        label.With<SetColorPercentage>()->txt = label;
        // The colour comes on the third frame, so a label filled during the first two is still
        // read correctly.
        stage.RunFrames(2);
        EXPECT_EQ(label->color, engine::kWhite);
        stage.RunFrames();
        EXPECT_EQ(label->color, color) << text;
    }
}

// The mover starts 50 behind home, at z = 5 - 50 = -45, whereas the scaler takes (0, 0, -50) as
// the scale itself. At 0.9 seconds both still wait out their second. The slider comes from above
// and is not there yet either.
TEST_F(SharedWidgets, MoversStartAwayAndSettleAtHome) {
    const Vec3 home{3, 4, 5};
    auto& mover = stage.Add("mover", home).Add<MoveFrom>();
    auto& scaler = mover.Self().Add<ScaleFrom>();
    mover.waitTime = scaler.waitTime = 1;
    auto& slider = stage.Add().Add<A_ObjectSlideIntoPosition>();
    slider.Set(home, 5);
    stage.RunSeconds(0.9f);
    EXPECT_EQ(mover.Self().Position(), Vec3(3, 4, -45));
    EXPECT_EQ(mover.Self().LocalScale(), Vec3(0, 0, -50));
    EXPECT_GT(slider.Self().Position().y, home.y + 1);

    stage.RunSeconds(3);
    EXPECT_LT(glm::distance(mover.Self().Position(), home), 0.01f);
    EXPECT_LT(glm::distance(mover.Self().LocalScale(), Vec3(1)), 0.01f);
    EXPECT_LT(glm::distance(slider.Self().Position(), home), 0.01f);
}

// The timer puts its objects into the opposite state first: those to be shown are hidden until the
// second is over. It then switches itself off, so the flip happens once.
TEST_F(SharedWidgets, TimerFlipsItsObjectsOnce) {
    for (const bool hides : {false, true}) {
        engine::Object& target = stage.Add();
        auto& timer = stage.Add().Add<ShowAfterSeconds>();
        timer.objects = {target};
        timer.waitTime = 1;
        timer.hideInstead = hides;
        stage.RunSeconds(0.9f);
        EXPECT_EQ(target.IsActive(), hides);
        stage.RunSeconds(0.2f);
        EXPECT_EQ(target.IsActive(), !hides);
        EXPECT_FALSE(timer.IsEnabled());
    }
}

// The first round writes a save of another kind, which does not count. Its file is still there in
// the second round, so the career file makes the difference.
TEST_F(SharedWidgets, CareerEntryNeedsACareerSave) {
    for (const bool saved : {false, true}) {
        platform::ReplaceFile(stage.Folder() / (saved ? "ZEZE_career001.arx" : "KXVBsavefile.kxvb"), "");
        engine::Object& entry = stage.Add().Add<HideIfAllstarsNotPlayed>().Self();
        stage.RunFrames();
        EXPECT_EQ(entry.IsActive(), saved);
    }
}

// The lookup ignores case. An unknown name gives an empty path and one log line that repeats the
// name as it was asked for.
TEST_F(SharedWidgets, FlagIsFoundInAnyCaseOrReported) {
    EXPECT_EQ(FlagsObject::Standard().GetFlag("WESTindies"), "pictures/flags/westindies.svg");
    EXPECT_EQ(FlagsObject::Standard().GetFlag("Atlantis"), "");
    EXPECT_THAT(stage.log, ElementsAre(testing::EndsWith("COULDNT FIND FLAG : Atlantis")));
}

}  // namespace
