/*
 * Builds the match's on-screen layer and hands each widget to the component that works with it.
 * Labels for runs, overs and players go to the referee's batting and bowling objects, banners to a
 * `SummaryBar`, and the pause and resume buttons each get a `Puse`. `AddHud` makes the layer that
 * the three helpers add to. The referee's `teamScore` and `teamBowling` must be set beforehand,
 * since the score strip dereferences both while it is built.
 */
#include "art/ui/kit.h"
#include "frontend/pause/puse.h"
#include "match/hud/hide_ball_summary.h"
#include "match/hud/summary_bar.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"
#include "scenes/links.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;

namespace {

void AddScoreStrip(Object& layer, MatchReferee& referee) {
    auto strip = art::Row(layer).At(kBottom).Size(kFill, 56).Pad({24, 0}).Tint(art::kPanel);
    TeamBatting& batting = *referee.teamScore;
    // The list holds the addresses of the fields, so one loop both creates a label and stores it
    // where its user will find it. Its order is the order in which the labels join the row.
    for (auto* label :
         {&batting.scoreboard_score, &batting.scoreboard_overs, &batting.batter1_Name, &batting.batter1_Score,
          &batting.batter2_Name, &batting.batter2_Score, &batting.scoreboard_ToWin,
          &referee.teamBowling->bowler1_Name, &referee.teamBowling->bowler1_Score})
        *label = art::Heading(strip, "", 28);
    referee.scoreboard = strip;
}

void AddBanners(Object& layer, MatchReferee& referee) {
    const auto banner = [&](std::string text) {
        return art::Heading(layer, std::move(text), art::kHeroSize).At(kTop).Margin(80).Shadowed();
    };
    auto& bar = layer.Add<SummaryBar>();
    referee.summaryBar = bar;
    bar.showDuration = 1.2f;
    bar.text_Runs = banner("");
    bar.text_Boundaries = banner("");
    bar.text_Celebrate = banner("");
    // These banners are bare words without a plate, so the label's own object doubles as the
    // parent.
    bar.summaryParent_Runs = bar.text_Runs->Self();
    bar.summaryParent_Boundaries = bar.text_Boundaries->Self();
    bar.summaryParent_Celebrate = bar.text_Celebrate->Self();
    bar.summaryParent_Wickets = banner("OUT");
    bar.summaryParent_Wides = banner("WIDE BALL");
    bar.summaryParent_NewOver = banner("NEW OVER");

    auto& tapArea = layer.Add<HideBallSummary>();
    tapArea.referee = referee;
    bar.hideSummaryButton =
        art::PrimaryButton(layer, "CONTINUE").At(kBottomRight).Margin(80).Triggers(tapArea);
}

void AddPause(Object& layer, MatchReferee& referee, TimeEvolutionManager& time) {
    // Hung from the layer's parent, which makes the menu a sibling of the HUD and not a part of
    // it.
    art::Popup menu(layer.Parent()->AddChild("pause menu"), "PAUSED");
    auto button = art::IconButton(layer, art::icon::kPause, "pause").At(kTopRight).Margin(24);
    auto& pause = button.Self().Add<Puse>();
    pause.time = time;
    pause.menuButton = {menu.root};
    button.Triggers(pause);
    referee.pauseButton = pause;

    Link(art::SecondaryButton(menu.footer, "QUIT", "quit"), "Menu", Route::ByLoading);
    auto resumeButton = art::PrimaryButton(menu.footer, "RESUME", "resume");
    auto& resume = resumeButton.Self().Add<Puse>();
    resume.time = time;
    resume.isResumeButton = true;
    // Mirrors the pause side: that one lists the menu, this one the pause button.
    resume.menuButton = {button};
    resumeButton.Triggers(resume);
}

}  // namespace

void AddHud(Object& root, MatchReferee& referee, TimeEvolutionManager& time) {
    Object& layer = art::Layer(root, "hud");
    AddScoreStrip(layer, referee);
    AddBanners(layer, referee);
    AddPause(layer, referee, time);
}

}  // namespace scenes
