/*
 * Builds the screen that comes before a match is played or resumed: the chasing side's order, a
 * pair of cards for swapping places, a fixture or scenario panel, the pickers and the play button.
 * BuildMatchSetup creates SetTeamsForMatch first, then the SquadSelectionButtonsList that points
 * to it. That list is the state the helpers share: one after another they store their labels,
 * cards and swap button in it, and the pickers call back into it. The match and the scenario come
 * from static data, so a match must have been handed over before the scene is built.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/go_to_tournament_overview.h"
#include "competitions/scenarios/situation.h"
#include "engine/base/strings.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/navigation/trigger_script.h"
#include "frontend/pickers/match_pickers.h"
#include "match/rules/first_inning.h"
#include "match/setup/squad_selection_buttons_list.h"
#include "profile/player_data.h"
#include "scenes/common/crest.h"
#include "scenes/common/picker_buttons.h"
#include "scenes/common/stats_card.h"
#include "scenes/match_day/match_day_scenes.h"
#include "scenes/scenarios/goals.h"

namespace scenes {
namespace {

// Decides the route of the play button. The choice of panel rests on SeqData::PlayedScenario()
// instead.
bool IsScenario() {
    return PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence;
}

/// Once the chase has a card, changing the squad's order would change nothing on it.
bool ChaseIsUnderWay(const Match& match) {
    // The innings are tested for being empty before GetInning() is followed. A match that has not
    // started still counts as under way once the inning it returns has the chasing team batting;
    // teams are compared by ID.
    return match.isMatchStarted ||
           (!match.innings.empty() && match.GetInning()->teamBatting->ID == match.chasing->team->ID);
}

// `place` counts from zero. If a side has 11 players, place 10 is shown as "11" and place 11, the
// first beyond the side, as "SUB" with the substitutes' colour.
void AddOrderRow(SquadSelectionButtonsList& list, int place) {
    const bool isSubstitute = place >= TeamInfo::kPlayersInSide;
    auto row = art::ListButton(list.Self(), fmt::format("player_{}", place)).Gap(10);
    row.Tint(isSubstitute ? list.custom_Subs : list.custom_UnClicked);
    // `place` is captured by value because the parameter is gone by the time of a click. The list
    // is captured by reference, and the row is built under the list's own object.
    row.OnClick([&list, place] { list.ChooseSwapPlayer(place); });
    art::Heading(row, isSubstitute ? "SUB" : std::to_string(place + 1), 26).Width(34).Ink(art::kMuted);

    // The row keeps references to its labels in SquadSelectPlayer; no player's details are written
    // here.
    auto& texts = *row.With<SquadSelectPlayer>();
    texts.fullNameText = art::Label(row, "", 20).Fill();
    texts.RHBText = art::Label(row, "", 16).Width(18).Ink(art::kMuted);
    texts.ovrText = art::Rating(row);
    texts.ovrBowlText = art::Rating(row);
}

SquadSelectionButtonsList& AddBattingOrder(engine::Object& parent, SetTeamsForMatch& teams,
                                           const Match& match) {
    auto section = art::Section(parent, "Batting order").Fill();
    auto captions = art::Row(section.Part<engine::Widget>("header"), 10).Pad({0, 0, 18, 0});
    for (const char* rating : {"BAT", "BOWL"})
        art::Caption(captions, rating).FontSize(14).Width(48).Centered();
    auto& list = *art::ScrollList(section).Gap(6).With<SquadSelectionButtonsList>();
    // The colours have to be set before the rows are added, because AddOrderRow reads custom_Subs
    // and custom_UnClicked for the tint of each row.
    list.teams = teams;
    list.useCustomColors = true;
    list.custom_UnClicked = art::kRaised;
    list.custom_Subs = art::kNight;
    list.custom_Clicked = engine::Color::Hex(0x2F5FD0);
    // Goes through the whole squad and not just the playing side, so that substitutes can be
    // chosen too. std::ssize is signed, like `place`.
    for (int place = 0; place < std::ssize(match.chasing->team->cricketers); ++place)
        AddOrderRow(list, place);
    return list;
}

void AddSwapColumn(engine::Object& parent, SquadSelectionButtonsList& list, const Match& match) {
    auto column = art::Column(parent, art::kSmallGap).Width(360);
    list.statsCard1 = AddStatsCard(column, CardFace::Batting);
    auto between = art::Panel(column).Pad({12, 0}).Gap(2).Fill().Justify(engine::Align::Center);
    // Nothing else says how the two cards are chosen.
    auto hint = art::Label(between, "Tap two players to swap their places", 14).Centered().Ink(art::kMuted);
    auto middle = art::Row(between).Justify(engine::Align::Center);
    auto swap = art::SecondaryButton(middle, "SWAP THESE TWO", "swap", art::icon::kSwap);
    // The button is built even when the order can no longer change, so list.swapButton is set in
    // both cases. It is then disabled, its label says why, and the hint about tapping is hidden.
    swap.OnClick(list, &SquadSelectionButtonsList::Swap)->interactable = !ChaseIsUnderWay(match);
    if (!swap->interactable) swap.Part("label")->text = "THE ORDER IS SET";
    if (!swap->interactable) hint.Self().SetActive(false);
    // With the order locked, the two places come from the not-out pair: notOut of {2, 4} makes 2
    // and 4 the chosen spots. chasingStats is tested first, since the order can be locked by
    // isMatchStarted alone.
    if (!swap->interactable && match.chasingStats) {
        list.chosenSwapSpot1 = match.chasingStats->notOut[0];
        list.chosenSwapSpot2 = match.chasingStats->notOut[1];
    }
    list.swapButton = swap;
    list.statsCard2 = AddStatsCard(column, CardFace::Batting);
}

// Used by both panels with the roles turned round: the fixture puts the team's name in the large
// heading, while the scenario puts the name in the small caption and the scores in the heading.
void AddSide(engine::Object& parent, const TeamInfo& side, std::string caption, std::string heading) {
    auto row = art::ListRow(parent).Fill().Gap(12).Pad({12, 6});
    row.Gradient(PlateColor(side), art::kPanel, engine::Image::Direction::Right);
    AddCrest(row, side, 84).Height(engine::kFill);
    auto words = art::Column(row, 0).Fill().Justify(engine::Align::Center);
    art::Caption(words, std::move(caption)).FontSize(14);
    art::Heading(words, std::move(heading), 34);
}

// The two overall figures are handed to the list as labels for it to fill. AddScenario sets none
// of these, so code that uses them must allow for a scenario.
void AddFixture(engine::Object& parent, SquadSelectionButtonsList& list, const Match& match) {
    auto panel = art::Panel(parent).Width(340).Gap(14);
    AddSide(panel, *match.chasing->team, "YOU", match.chasing->team->name);
    auto skills = art::Row(panel).Justify(engine::Align::Center).Gap(48);
    list.battingOverallText = art::Stat(skills, "BATTING", "");
    list.bowlingOverallText = art::Stat(skills, "BOWLING", "");

    AddSide(panel, *match.defending->team, "OPPONENT", match.defending->team->name);
    // A match that has started has its target, which is printed once. Before that the label goes
    // to the list as expectedTargetText, which this function leaves alone in the other case.
    if (match.isMatchStarted) {
        art::Stat(panel, "TARGET", std::to_string(match.chaseTarget), 60).Ink(art::kAccent);
    } else {
        list.expectedTargetText = art::Stat(panel, "EXPECTED TARGET", "", 60).Ink(art::kAccent);
    }
}

/// In place of the fixture: the scores so far, what it takes to win, and the goals.
void AddScenario(engine::Object& parent, const StarredMatch& scenario, const Match& match) {
    auto panel = art::Panel(parent).Width(340).Gap(8).With<UI_StarredMatchDetails>();
    for (const auto& side : {match.defending->team, match.chasing->team}) {
        const std::string scores = situation::Scores(match, *side);
        AddSide(panel, *side, engine::ToUpper(side->name), scores.empty() ? "YET TO BAT" : scores);
    }
    AddTerms(panel, *panel).Margin({0, 4, 0, 0});
    AddGoalList(panel, *panel);
    // Set comes last because AddTerms and AddGoalList first have to store the labels, stars and
    // ticks it works on.
    panel->Set(scenario);
}

void AddPickers(const art::Page& page, SquadSelectionButtonsList& list) {
    // Both pickers also call SetExpectedTarget when clicked, so a change of overs or difficulty is
    // followed by a new expected target.
    AddOversButton<SetMatchOvers>(page.footer).OnClick(list, &SquadSelectionButtonsList::SetExpectedTarget);
    AddDifficultyButton<SetMatchDifficulty>(page.footer)
        .OnClick(list, &SquadSelectionButtonsList::SetExpectedTarget);
}

// Nothing is loaded here. The scene change is stored in an OnClickGoScene, and the TriggerScript
// returned is the link through which another component can set it off.
TriggerScript& AddRoute(engine::Scene& scene, std::string sceneName, bool byLoading) {
    auto& verb = scene.Add("route").Add<OnClickGoScene>();
    verb.sceneName = std::move(sceneName);
    verb.setLoadingLevelToo = byLoading;
    auto& link = verb.Self().Add<TriggerScript>();
    link.script = verb;
    return link;
}

// FinishMatchSetup holds one link for a started match and one for a match yet to start. In a
// scenario both are the same link to "Match", and no route to "FirstInning" is made.
void AddPlayButton(engine::Scene& scene, const art::Page& page, SetTeamsForMatch& teams, const Match& match) {
    auto& finish = teams.Self().Add<FinishMatchSetup>();
    finish.ifMatchStarted = AddRoute(scene, "Match", /*byLoading=*/true);
    // A scenario brings its own target, which the simulated innings would replace.
    finish.ifMatchNotStarted =
        IsScenario() ? finish.ifMatchStarted : AddRoute(scene, "FirstInning", /*byLoading=*/false);
    // The button is wired to `teams` before `finish`, so the sides are dealt with ahead of the
    // scene change.
    page.Main(match.isMatchStarted ? "RESUME" : "PLAY").Triggers(teams).Triggers(finish);
}

}  // namespace

// Throws std::logic_error when there is no match, so callers need no null test. The reference is
// to the shared match itself, not to a copy.
Match& MatchOfTheDay() {
    if (!MatchData::match) throw std::logic_error("no match has been handed over");
    return *MatchData::match;
}

void BuildMatchSetup(engine::Scene& scene) {
    const Match& match = MatchOfTheDay();
    auto& teams = scene.Add("sides").Add<SetTeamsForMatch>();

    // Null when no scenario is being played. The same pointer then picks the page title and the
    // third column, and AddScenario is reached only when it can be dereferenced.
    const StarredMatch* scenario = SeqData::PlayedScenario();
    const art::Page page(scene, scenario ? scenario->name : "MATCH DAY");
    page.AddBack().Triggers(scene.Add("return").Add<GoToTournamentOverview>());
    auto columns = art::Row(page.body).Fill();
    auto& list = AddBattingOrder(columns, teams, match);
    AddSwapColumn(columns, list, match);
    scenario ? AddScenario(columns, *scenario, match) : AddFixture(columns, list, match);
    AddPickers(page, list);
    AddPlayButton(scene, page, teams, match);
}

}  // namespace scenes
