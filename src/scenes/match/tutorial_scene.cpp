/*
 * Builds the batting tutorial on top of an ordinary match scene. BuildTutorial makes the match,
 * slackens the swing and gives the Tutorial component its referee, batter, bowler and screens. One
 * coach layer holds the advice: hints that the tutorial receives as fields, and the panels that
 * Patter switches by the tutorial's state. The intro's start button triggers the referee, so no
 * ball is bowled before it is pressed. At the other end Finale stops the referee, waits a moment
 * and swaps the coach for the reward.
 */
#include <fmt/core.h>

#include "art/sounds.h"
#include "data/setup_master_team_list.h"
#include "data/teams_data.h"
#include "frontend/tutorial/touch_pointer.h"
#include "frontend/tutorial/tutorial.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/camera/camera_cricket.h"
#include "match/hud/summary_bar.h"
#include "scenes/links.h"
#include "scenes/match/hud/hud.h"
#include "scenes/match/match_scene.h"

namespace scenes {

using namespace engine;

namespace {

// Headings of the strokes that suit the three scripted balls.
constexpr float kCoverDrive = -110, kLegSide = 110, kOffDrive = -125;
// Both the total in marks such as "1/4" and the number of the last hint, which follows the three
// scripted balls.
constexpr int kLessons = 4;
/// Long enough for a swing begun at the frozen ball to meet even a slow one.
constexpr float kForgivingSwing = 0.3f;
/// The last shot is watched before the reward covers it.
constexpr float kAdmiringSeconds = 2;

/// The coach's words, at the foot of the screen. Part: "title".
art::Node<> AddAdvice(Object& parent, std::string mark, std::string title, std::string text) {
    auto panel = art::Row(parent, 20).At(kBottom).Size(820, 88).Margin(16).Pad({0, 0, 24, 0});
    panel.Tint(art::kNight).Round(art::kRadius);
    art::AddEntrance(panel, {.offset = {0, -30}});
    art::Heading(panel, std::move(mark), 44)
        .Centered()
        .Width(96)
        .Round(art::kRadius)
        .Tint(art::kAccent)
        .Ink(art::kNight);
    auto words = art::Column(panel, 0).Fill().Justify(Align::Center);
    art::Heading(words, std::move(title), 38).Named("title");
    art::Label(words, std::move(text), 20).Ink(art::kMuted);
    return panel;
}

/// A throbbing ring with a hand on it and a word beneath.
TouchPointer& AddPointer(Object& hint, BatHit& batter, float aim, std::string word) {
    // Starts hidden, and is handed to the pointer below as its marker.
    auto marker = art::Box(hint, "pointer").At(kMiddle).Size(96, 96).Hidden();
    art::AddPulse(art::Shape(marker, art::kNight.WithAlpha(0.55f)).Round(48).Outline(kWhite, 5), 0.14f);
    auto hand = art::Heading(marker, art::icon::kTap, 60).Shadowed().Floating(kMiddle).Fit();
    hand.Self().SetLocalPosition({6, -26, 0});
    auto label = art::Heading(marker, std::move(word), 30).Centered().Ink(art::kNight).Tint(art::kAccent);
    // Side margins of -100 give the word room beyond the ring, 96 + 200 = 296 units, since "HOLD,
    // THEN LET GO" would not fit in 96.
    label.Floating(kTop)
        .Size(kFit, 40)
        .MinSize(150, 0)
        .Pad({18, 0})
        .Slant(art::kSlant)
        .Margin({-100, -54, -100, 0});

    // Put on the hint and not on the marker, and added afresh on each call, so one hint can carry
    // several pointers with a marker each, as the last lesson does.
    auto& pointer = hint.Add<TouchPointer>();
    pointer.batter = batter;
    pointer.marker = marker;
    pointer.aim = aim;
    return pointer;
}

/// Between lessons: praise while a shot flies, and otherwise a word on what is coming.
class Patter : public Component {
public:
    Ref<Tutorial> tutorial;
    Ref<Object> watch, praise;

    // Works both panels out anew from the tutorial's state on each update, so there are no events
    // to miss. Outside the three ball states both are off. Within them hasHitBall picks exactly
    // one: the watch panel until the bat meets the ball, the praise after. The tutorial's batter
    // must be set before the first update.
    void OnLateUpdate() override {
        using enum Tutorial::TutorialState;
        const auto state = tutorial->state;
        const bool isBetween = state == FirstBall || state == SecondBall || state == ThirdBall;
        watch->SetActive(isBetween && !tutorial->batter->hasHitBall);
        praise->SetActive(isBetween && tutorial->batter->hasHitBall);
    }
};

// The component goes on the layer, not on either panel, so switching a panel off does not touch
// the component that has to switch it on again.
void AddPatter(Object& layer, Tutorial& tutorial) {
    auto& patter = layer.Add<Patter>();
    patter.tutorial = tutorial;
    patter.watch = AddAdvice(layer, art::icon::kEye, "Watch the ball",
                             "It will stop in front of the bat and wait for you.")
                       .Hidden();
    patter.praise =
        AddAdvice(layer, art::icon::kThumbUp, "Good shot!", "To the rope is four runs, and over it is six.")
            .Hidden();
}

// Each hint is a hidden box holding a pointer and a line of advice, so the two show and hide as
// one. The batter is dereferenced while the hints are built and must be set on the tutorial before
// this call.
void AddHints(Object& layer, Tutorial& tutorial) {
    const auto hint = [&](float aim, std::string word, int lesson, std::string title, std::string text) {
        auto root = art::Box(layer, "hint").Hidden();
        AddPointer(root, *tutorial.batter, aim, std::move(word));
        AddAdvice(root, fmt::format("{}/{}", lesson, kLessons), std::move(title), std::move(text));
        return root;
    };
    tutorial.firstBallTap = hint(kCoverDrive, "TAP HERE", 1, "Tap where you want to hit it",
                                 "The ball glows green when it is in reach. Tap the ring to drive it.");
    tutorial.secondBallTap = hint(kLegSide, "TAP HERE", 2, "Now the other side",
                                  "Play with the line: a ball on your legs is easiest to hit this way.");
    tutorial.thirdBallTapHold = hint(kOffDrive, "HOLD, THEN LET GO", 3, "Hold for power, let go to swing",
                                     "Slide your finger to aim. A full power bar sends the ball for six.");
    // The title is left empty because its text is handed to the tutorial below as hitShotText.
    auto counter = hint(kCoverDrive, "LET GO NOW!", kLessons, "",
                        "The ball waits no longer. Hold as it is bowled, let go when it glows green.");
    // A second pointer on the same hint, for the time the ball is on its way; the one reading "LET
    // GO NOW!" keeps the default moment. Both aim along the cover drive, so the finger has no need
    // to move between holding and letting go.
    AddPointer(counter, *tutorial.batter, kCoverDrive, "HOLD").moment = TouchPointer::Moment::BallOnItsWay;
    tutorial.hitShotCounter = counter;
    tutorial.hitShotText = counter.Part("title");
}

void AddRule(Object& row, const char* icon, std::string title, std::string text) {
    auto card = art::Column(row, 8).Fill().Height(kAuto).Pad(18).Tint(art::kRaised).Round(art::kRadius);
    art::Icon(card, icon, 54, art::kAccent).At(kMiddle);
    art::Heading(card, std::move(title)).Centered();
    art::Paragraph(card, std::move(text), 18).Centered();
}

Object& AddIntro(Object& root, Tutorial& tutorial) {
    const art::Popup intro(root, "LEARN TO BAT", 860);
    Link(intro.AddBack(), "Menu", Route::ByLoading);
    intro.scrim.Tint(art::kNight.WithAlpha(0.6f));
    auto rules = art::Row(intro.body, 12);
    AddRule(rules, art::icon::kTarget, "AIM", "Touch the field where you want the ball to go.");
    AddRule(rules, art::icon::kBolt, "POWER", "Keep your finger down to hit it harder.");
    AddRule(rules, art::icon::kTap, "SWING", "Let go as the ball reaches the bat.");

    art::Picture(intro.footer, "pictures/credit.svg", 40).At(kMiddle);
    art::Label(intro.footer, fmt::format("Hit six balls to earn <b>{} CR</b>", Tutorial::kRewardCredits))
        .Fill();
    auto start = art::PrimaryButton(intro.footer, "LET'S BAT", "continue", art::icon::kNext);
    // Named gives the intro's own root the name "page 2", just as it names the title of an advice
    // panel. The page passed to SetState is therefore the intro screen itself, looked up once here
    // and not on each click.
    start.OnClick([&tutorial, &page = intro.root.Named("page 2").Self()] { tutorial.SetState(page); });
    // This press is what sets the match going: BuildTutorial, unlike the builders for a real match
    // and practice, does not trigger the referee.
    start.Hides(intro.root).Triggers(*tutorial.referee);
    return intro.root;
}

/// Lets the last shot fly, then stops play and shows `reward`.
class Finale : public Component {
public:
    Ref<MatchReferee> referee;
    Ref<Object> coach, reward;

    // AddExit switches the exit object off before adding this component, so the start, and the
    // wait that follows, are held back until the exit screen is shown.
    void OnStart() override {
        // Without him no more balls are called for.
        referee->SetEnabled(false);
        // Until the time is up the summary bar and the coach stay on screen, so the last shot
        // plays out as the earlier ones did. Then both go together as the reward comes.
        After(kAdmiringSeconds, [this] {
            referee->summaryBar->Self().SetActive(false);
            coach->SetActive(false);
            reward->SetActive(true);
            art::PlayEffect(art::Sound::Chime);
        });
    }
};

Object& AddExit(Object& root, Object& coach, MatchReferee& referee) {
    Object& exit = root.AddChild("exit");
    // Must stay ahead of adding Finale, or it could start with the scene and disable the referee
    // before a ball is bowled.
    exit.SetActive(false);
    const art::Popup reward(exit, "YOU'RE READY TO CHASE");
    auto& finale = exit.Add<Finale>();
    finale.referee = referee;
    finale.coach = coach;
    finale.reward = reward.root;

    auto prize = art::Row(reward.body).Justify(Align::Center).Pad({0, 8});
    art::Picture(prize, "pictures/credit.svg", 92);
    // Taken from the same constant as the promise on the intro, so the two sums cannot differ.
    art::Heading(prize, fmt::format("+{} CR", Tutorial::kRewardCredits), art::kHeroSize).Ink(art::kGold);
    art::AddEntrance(prize, {.scale = Vec2{0.2f}, .delay = 0.15f, .seconds = 0.45f, .ease = Ease::OutBack});
    art::Paragraph(
        reward.body,
        "In a match a quick tap plays along the ground and a long hold goes for six. Look for the gaps "
        "between the fielders.");
    Link(art::SecondaryButton(reward.footer, "MENU", "back", art::icon::kHome), "Menu", Route::ByLoading);
    Link(art::PrimaryButton(reward.footer, "PLAY", "continue", art::icon::kNext), "Tournaments",
         Route::ByLoading);
    return exit;
}

}  // namespace

void BuildTutorial(Scene& scene) {
    Object& data = scene.Add("data");
    data.Add<TeamsData>();
    data.Add<SetupMasterTeamList>();

    MatchReferee& referee = AddMatch(scene.Root(), MatchKind::Tutorial);
    // The batter and the camera are fields that the match pieces fill in, so these two lines have
    // to follow AddMatch.
    referee.batter->batSwingLength = kForgivingSwing;
    referee.camera->SwitchToBeforeBowling();

    auto& tutorial = scene.Add("tutorial").Add<Tutorial>();
    tutorial.referee = referee;
    // Needed before AddHints, which hands the batter to every pointer.
    tutorial.batter = referee.batter;
    tutorial.bowler = referee.bowler;
    // One layer for all the advice, so that Finale can clear it away with a single switch.
    Object& coach = art::Layer(scene.Root(), "coach");
    AddPatter(coach, tutorial);
    AddHints(coach, tutorial);
    tutorial.introScreen = AddIntro(scene.Root(), tutorial);
    tutorial.exitScreen = AddExit(scene.Root(), coach, referee);
}

}  // namespace scenes
