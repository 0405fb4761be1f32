/*
 * Lays out the screen between the innings: the score already made on one board, the chase on
 * another, and a button into the match. The FirstInning component is given the texts and the
 * target panel to work with, and its onTargetSet event unlocks the button.
 */
#include "match/rules/first_inning.h"

#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/go_to_tournament_overview.h"
#include "engine/base/strings.h"
#include "scenes/common/crest.h"
#include "scenes/match_day/match_day_scenes.h"
#include "scenes/services/adverts.h"

namespace scenes {
namespace {

art::Node<engine::Image> AddBoard(engine::Object& parent, const TeamInfo& side, const char* role) {
    auto board = art::Panel(parent).Size(540, 480).At(engine::kMiddle).Justify(engine::Align::Center).Gap(4);
    board.Gradient(PlateColor(side), art::kPanel);
    AddCrest(board, side, 140);
    art::Heading(board, side.name, 46).Centered();
    art::Caption(board, role).Centered().Margin({0, 0, 0, 8});
    return board;
}

}  // namespace

void BuildFirstInning(engine::Scene& scene) {
    // Fetched before anything is added, so that without a match it throws while the scene is still
    // empty.
    const Match& match = MatchOfTheDay();
    const art::Page page(scene, "FIRST INNINGS");
    page.AddBack().Triggers(scene.Add("return").Add<GoToTournamentOverview>());
    art::Chip(page.topBar, fmt::format("{} OVERS", match.overs), art::kSky);
    art::Chip(page.topBar, engine::ToUpper(ToString(match.difficulty)), art::kGold);

    auto& innings = scene.Add("innings").Add<FirstInning>();
    innings.waitTime = 0.7f;

    auto boards = art::Row(page.body, 24).Fill().Justify(engine::Align::Center);
    auto score = AddBoard(boards, *match.defending->team, "BATTED FIRST");
    // Placeholder figures; the text is handed to the component, as is the empty one for the
    // target.
    innings.textScore = art::Heading(score, "0/0", 190).Height(210).Centered();

    auto target = AddBoard(boards, *match.chasing->team, "YOUR CHASE").Outline(art::kAccent, 3).Hidden();
    innings.textTargetScore = art::Heading(target, "", 64).Height(210).Centered().Ink(art::kAccent);
    // The whole board is handed over hidden, so the target stays out of sight until the component
    // shows it.
    innings.targetPanel = target;

    // There is nothing to chase until the target is set.
    auto play = page.Main("START THE CHASE");
    play->interactable = false;
    // Captures the button itself and not the local handle, which is gone by the time the target is
    // set.
    innings.onTargetSet.Subscribe(*play, [&button = *play] { button.interactable = true; });
    LeadIntoMatch(play, "Match");
}

}  // namespace scenes
