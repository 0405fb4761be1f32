/*
 * Builds the pause menu and the scorecard sheet as two popups under one "paused" object, a sibling
 * of the HUD layer. One `Puse` on the pause button opens them, and another on "paused" serves the
 * buttons that resume play. Labels that depend on the match are refilled through `WhenShown` each
 * time their object is enabled, so they need no updates during play. Both popups are created
 * before either is filled, because each has a button that switches to the other.
 */
#include <fmt/core.h>

#include "career/campaign.h"
#include "competitions/go_to_tournament_overview.h"
#include "competitions/scenarios/situation.h"
#include "frontend/navigation/menu_select.h"
#include "frontend/navigation/trigger_script.h"
#include "frontend/pause/pause_menu_vital_stats.h"
#include "frontend/pause/puse.h"
#include "match/field/camera/camera_cricket.h"
#include "match/rules/team_batting.h"
#include "scenes/common/scorecard.h"
#include "scenes/links.h"
#include "scenes/match/hud/hud.h"
#include "scenes/scenarios/goals.h"
#include "scenes/settings/settings.h"

namespace scenes::hud {

using namespace engine;

namespace {

/// Runs `refresh` whenever its object is shown, once there is a match to read.
class Refreshed : public Component {
public:
    Ref<MatchReferee> referee;
    std::function<void(const Match&)> refresh;

    // Before the match has started there is nothing to read, so the labels keep the text they were
    // built with.
    void OnEnable() override {
        if (referee->HasStarted()) refresh(referee->Account().Played());
    }
};

void WhenShown(Object& object, MatchReferee& referee, std::function<void(const Match&)> refresh) {
    auto& refreshed = object.Add<Refreshed>();
    refreshed.referee = referee;
    refreshed.refresh = std::move(refresh);
}

/// Lets `MenuSelect` click the button on its object.
class ClickButton : public Component {
public:
    void Trigger() override { Self().Require<Button>().Click(); }
};

/// Keys and a gamepad walk the buttons under `body` in order; a marker shows where they are.
void AddKeyboardControl(Object& body) {
    // The buttons are collected once, so this has to run after the last of them is added. `items`
    // and `itemContext` are filled in step: the marker at an index belongs to the button at the
    // same index.
    auto& menu = body.Add<MenuSelect>();
    menu.scaleAmount = 1;
    for (Button* button : body.GetAllInChildren<Button>()) {
        Object& item = button->Self();
        // `MenuSelect` reaches the button through two components on the same object: the
        // `TriggerScript` points to a `ClickButton`, which clicks it.
        item.Add<TriggerScript>().script = item.Add<ClickButton>();
        menu.items.emplace_back(item);
        auto marker = art::Icon(item, art::icon::kPlay, 14, art::kAccent).Floating(kMiddleLeft);
        menu.itemContext.push_back(marker.Margin({-19, 0}).Hidden());
    }
}

// 142 runs for 3 wickets gives "142/3". Other than in a Test, the overs bowled in the current
// innings follow in brackets. `chasingStats` is dereferenced unchecked, so call this only with a
// match under way.
std::string ScoreLine(const Match& match) {
    const BattingStats& card = *match.chasingStats;
    const std::string score = fmt::format("{}/{}", card.CalculateTotalScore(), card.wicketsFallen);
    if (match.type == Match::MatchType::TestMatch) return score;
    return fmt::format("{}  ({})", score, BallData::ConvertOvers(match.GetInning()->GetBallsBowled()));
}

std::string StillNeeded(const Match& match) {
    return SeqData::PlayedScenario() ? situation::Objective(match)
                                     : TeamBatting::ToWinText(match, /*asRates=*/false);
}

/// What the player is playing for, under the menu's title.
void AddMatchGoals(Object& column, MatchReferee& referee) {
    auto row = art::ListRow(column).Tint(art::kNight.WithAlpha(0.6f));
    auto crest = art::Picture(row, "", 44).At(kMiddle);
    auto side = art::Heading(row, "", 30);
    auto score = art::Heading(row, "", 30).Fill();
    auto needed = art::Heading(row, "", 30).Ink(art::kAccent);
    // The labels are copied, but the referee is captured by reference: a plain `[=]` would copy
    // the whole object and go on reading that snapshot.
    WhenShown(row, referee, [=, &referee](const Match& match) {
        crest->picture = referee.battingTeam->logoSprite;
        side->text = match.chasing->team->name;
        score->text = ScoreLine(match);
        needed->text = StillNeeded(match);
    });
    column.Add<PauseMenu_VitalStats>().det = AddGoalStrip(column, 36).Hidden();
}

/// The match takes the new angle up at its next change of view.
void AddCameraButton(Object& column, MatchReferee& referee) {
    auto button = art::SecondaryButton(column, "", "camera", art::icon::kVideo);
    const auto label = [button, camera = referee.camera] {
        const bool isTelevision = camera->angle == CameraCricket::CameraAngle::TVStyle;
        button.Words().text = isTelevision ? "CAMERA: TV STYLE" : "CAMERA: BEHIND BATTER";
    };
    // The toggle is registered ahead of `label`, so that the words are written from the new angle
    // and not the one being left.
    button.OnClick(*referee.camera, &CameraCricket::ToggleCameraAngle).OnClick(label);
    // Supplies the first text too, as the button is built without words.
    WhenShown(button, referee, [label](const Match&) { label(); });
}

void AddDifficultyButton(Object& column, MatchReferee& referee) {
    auto button = art::SecondaryButton(column, "DIFFICULTY: Amateur", "difficulty", art::icon::kBolt);
    button.OnClick([button, &referee] { referee.ToggleDifficulty(button.Words()); });
}

void AddQuitButton(Object& column, const MatchReferee& referee) {
    auto quit = art::DangerButton(column, "QUIT", "quit", art::icon::kSignOut);
    // Practice has no result to lose, so it goes straight to the menu without asking.
    if (referee.practiceMode) {
        Link(quit, "Menu", Route::ByLoading);
        return;
    }

    // The component lives on the quit button, and the handler keeps a `Ref` to it. The
    // confirmation takes its own copy, because its answer comes after this handler has returned.
    quit.OnClick([leave = Ref(quit.Self().Add<GoToTournamentOverview>())] {
        // Fixtures and scenarios are saved after every ball, so only a career match is lost by leaving.
        if (!QN::Campaign::setTeams) return leave->Trigger();
        art::Confirm({.title = "QUIT THE MATCH?",
                      .message = "A career match cannot be taken up again later.",
                      .yes = "QUIT",
                      .isDangerous = true},
                     [leave] { leave->Trigger(); });
    });
}

void FillMenu(const art::Popup& menu, Object& scorecard, MatchReferee& referee, Puse& resume) {
    menu.AddBack().Triggers(resume);
    // The actions sit in the body, in two columns, so the popup's footer has no use here.
    menu.footer.Hidden();
    if (!referee.practiceMode) AddMatchGoals(menu.body, referee);
    auto columns = art::Row(menu.body, 32);

    auto actions = art::Column(columns, 12).Fill();
    art::PrimaryButton(actions, "RESUME", "resume", art::icon::kPlay).Triggers(resume);
    // The tutorial gets neither a scorecard nor a difficulty button, and `buttonToShowScorecard`
    // is not set there. Difficulty can be changed only in practice.
    if (!referee.isTutorialMode) {
        auto open = art::SecondaryButton(actions, "SCORECARD", "scorecard", art::icon::kList);
        referee.buttonToShowScorecard = open.Shows(scorecard).Hides(menu.root);
        if (referee.practiceMode) AddDifficultyButton(actions, referee);
    }
    AddCameraButton(actions, referee);
    AddQuitButton(actions, referee);

    AddSoundSwitches(art::Column(columns, 12).Fill(), referee.crowdLoop.Get());
    // Runs last and covers both columns, so the sound switches are walked as well if they hold
    // buttons. The back button lies outside `columns` and is not part of the walk.
    AddKeyboardControl(columns);
}

void FillScorecard(const art::Popup& sheet, Object& menu, MatchReferee& referee, Puse& resume) {
    sheet.panel.Pad({28, 18}).Gap(10).Margin(14);
    auto crest = art::Picture(sheet.header, "", 52);
    // The header already holds the title, so the crest is moved to the front to stand before it.
    crest.Self().SetSiblingIndex(0);
    auto total = art::Heading(sheet.header, "", 44).Ink(art::kAccent);
    AddScorecard(sheet.body).Height(kAuto)->referee = referee;

    art::SecondaryButton(sheet.footer, "MENU", "back", art::icon::kMenu).Shows(menu).Hides(sheet.root);
    auto summary = art::Heading(sheet.footer, "", 28).Centered().Fill();
    art::PrimaryButton(sheet.footer, "PLAY ON", "continue", art::icon::kNext).Triggers(resume);

    // `title` is copied out by name; using `sheet.title` inside would make `[=]` copy the whole
    // popup.
    WhenShown(sheet.root, referee, [=, title = sheet.title, &referee](const Match& match) {
        crest->picture = referee.battingTeam->logoSprite;
        title->text = match.chasing->team->name;
        total->text = ScoreLine(match);
        // Practice has no target. With nothing needed the bullet is dropped too, so 5 extras read
        // "EXTRAS 5" with nothing after it.
        const std::string needed = referee.practiceMode ? "" : StillNeeded(match);
        summary->text = fmt::format("EXTRAS {}{}{}", match.chasingStats->extras,
                                    needed.empty() ? "" : "  \u2022  ", needed);
    });
}

}  // namespace

void AddPauseMenu(Object& layer, MatchReferee& referee, TimeEvolutionManager& time) {
    Object& paused = layer.Parent()->AddChild("paused");
    // Switched off before anything is added, so that the `Refreshed` components below have their
    // referee and callback by the time they are first enabled.
    paused.SetActive(false);
    const art::Popup menu(paused, "PAUSED", 900);
    const art::Popup scorecard(paused, "", 900);

    auto button = art::IconButton(layer, art::icon::kPause, "pause").At(kTopRight).Margin(kEdgeMargin);
    auto& pause = button.Tint(kGlass).Hidden().Self().Add<Puse>();
    pause.time = time;
    pause.menuButton = {paused};
    // Brings the menu back to the front on each pause. Play can be resumed from the scorecard,
    // which would otherwise still be the open sheet next time.
    pause.showThese = {menu.root};
    pause.hideThese = {scorecard.root};
    button.Triggers(pause);
    referee.pauseButton = pause;

    // Sits on "paused" and not on a button because three buttons share it: back, RESUME and PLAY
    // ON.
    auto& resume = paused.Add<Puse>();
    resume.time = time;
    resume.isResumeButton = true;
    resume.menuButton = {button};

    FillMenu(menu, scorecard.root, referee, resume);
    FillScorecard(scorecard, menu.root, referee, resume);
}

}  // namespace scenes::hud
