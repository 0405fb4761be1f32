/*
 * Lays out the overview of the tournament being played: tabbed pages, a side card for the next
 * match or the champions, and the footer buttons. BuildTournamentOverview itself adds only the
 * frame, the logo and SetTeamsFromTournament. AddContents runs later, from BuildOnStart::OnStart,
 * and reads TournamentData::saveData at that point. A tournament without a winner gets RESUME and
 * PLAY, while a decided one gets PLAY AGAIN.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/choice/continue_previous_match.h"
#include "competitions/choice/delete_tournament_data.h"
#include "competitions/current_tournament.h"
#include "competitions/overview/matchups.h"
#include "competitions/overview/ui_tournament_screen.h"
#include "engine/base/strings.h"
#include "frontend/widgets/visibility.h"
#include "scenes/common/crest.h"
#include "scenes/links.h"
#include "scenes/tournaments/pieces.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {
namespace {

constexpr float kSideWidth = 330;

/// Builds what depends on the state of the tournament, which only stands once the scene's opening has moved
/// it on.
class BuildOnStart : public engine::Component {
public:
    // Has to be set before the scene starts, because OnStart calls it unchecked and an empty
    // std::function throws.
    std::function<void()> build;

    void OnStart() override { build(); }
};

void AddPages(const art::Page& page, engine::Object& parent, TournamentPool& pool) {
    auto pages = art::Box(parent, "pages").Fill().With<UITournamentScreen>();
    pages->GroupTables = AddGroupTables(pages, pool);
    // AddBracket appends one entry for each possible round to knockOutGlitter, and leaves it empty
    // for a round this tournament lacks.
    pages->KnockoutTables = AddBracket(pages, pool, pages->knockOutGlitter);
    pages->MyTeam = AddMyFixtures(pages, pool);
    pages->HighScores = AddNewsList(pages, pool);
    // The last argument counts tabs from 0, so BRACKET must stay second for knockout tournaments
    // to open on it.
    art::Tabs(page.topBar, {"TABLE", "BRACKET", "FIXTURES", "NEWS"}, pool.inKnockoutStages ? 1 : 0)
        ->onChosen.Subscribe(*pages, &UITournamentScreen::ToggleScreen);
}

// The plate colour and the ratings are fixed here from `side`. The logo and the name are left
// blank and handed to the card under `index`, 0 for the chasing side and 1 for the defending one.
void AddSide(UINextMatch& card, int index, TeamInfo& side) {
    auto row = art::ListRow(card.Self()).Fill().Gap(12).Pad({10, 8});
    row.Gradient(PlateColor(side), art::kPanel, engine::Image::Direction::Right);
    card.teamLogo[index] = art::Picture(row, "").Size(104, engine::kFill);
    auto words = art::Column(row, 2).Fill().Justify(engine::Align::Center);
    card.teamName[index] = art::Heading(words, "", 32);
    card.teamName[index]->format.wrap = true;
    art::Caption(words, fmt::format("BAT {}   BOWL {}", side.GetBatOvr(), side.GetBowlOvr())).FontSize(14);
}

/// "42/1 after 3.2 overs, need 60".
std::string StateOfChase(const Match& match) {
    // With a target of 102 and 42 on the board, the need is 60. At 104 the difference would be -2,
    // so the floor shows 0 once the target has been passed.
    const int runs = match.chasingStats->CalculateTotalScore();
    return fmt::format("{}/{} after {} overs, need {}", runs, match.chasingStats->wicketsFallen,
                       BallData::ConvertOvers(match.GetInning()->GetBallsBowled()),
                       std::max(match.chaseTarget - runs, 0));
}

art::Node<UINextMatch> AddNextMatch(engine::Object& parent, const TournamentSaveData& save) {
    // The card is built for a finished tournament too, so the save has to give a current match
    // even then.
    const Match& match = *save.GetCurrentMatch();
    const TournamentPool& pool = *save.tournament;
    // Decides both the card's title and its bottom strip, which shows the score of a match in play
    // and the terms of one still to come.
    const bool isLive = match.isMatchStarted && !match.isMatchComplete;
    auto card = art::Section(parent, isLive ? "In play" : "Next match").Width(kSideWidth).With<UINextMatch>();
    art::Chip(card.Part<engine::Widget>("header"), engine::ToUpper(StageTitle(pool, save.currentGroup)),
              pool.inKnockoutStages ? art::kGold : art::kSky);

    AddSide(*card, 0, *match.chasing->team);
    art::Heading(card, "VS", 30).Centered().Ink(art::kAccent).Margin({0, -6});
    AddSide(*card, 1, *match.defending->team);

    std::string terms = fmt::format("{} overs", pool.overs);
    if (pool.difficultyUnchangeable) terms += ", " + ToString(pool.difficulty);
    auto strip =
        art::Heading(card, isLive ? StateOfChase(match) : terms, 26).Centered().Height(48).Pad({12, 0});
    strip.Tint(art::kNight).Round(6).Ink(isLive ? art::kAccent : art::kMuted);
    return card;
}

// Built hidden for every tournament. AddContents lists it under `show` and the next match under
// `hide` of the same component, so that the two cards can change places. The logo and the name are
// bound by keyword instead of being filled in here.
art::Node<engine::Image> AddWinners(engine::Object& parent) {
    auto card = art::Section(parent, "Champions").Width(kSideWidth).Outline(art::kGold, 2).Hidden();
    Bind(art::Picture(card, ""), "winners_teamlogo").tournamentSaveDataName = "CURRENTTOURNAMENT";
    Bind(art::Heading(card, "", 52).Centered().Ink(art::kGold), "winners_teamname").tournamentSaveDataName =
        "CURRENTTOURNAMENT";
    art::Picture(card, "pictures/trophy.svg", 110).At(engine::kMiddle);
    return card;
}

/// Makes `button` delete the tournament, after asking, and then call `onDeleted`.
void DeleteOnPress(art::Node<engine::Button> button, const art::Question& question,
                   std::function<void()> onDeleted) {
    auto& eraser = button.Self().Add<DeleteTournamentData>();
    // The press comes long after this call has returned, so the question and `onDeleted` are
    // copied into the handlers. The eraser can be held by reference because it sits on the button
    // itself.
    button.OnClick([=, &eraser] {
        art::Confirm(question, [=, &eraser] {
            // Deletion comes first, because `onDeleted` may open the league again, and that must
            // not find the old tournament still saved.
            eraser.Trigger();
            onDeleted();
        });
    });
}

void AddPlayButtons(const art::Page& page) {
    // Both buttons are built whatever the state of the match, and ContinuePreviousMatch is given
    // hold of each. It sits on the page's root, so it doesn't depend on either button being
    // active.
    auto& offer = page.root.Self().Add<ContinuePreviousMatch>();
    offer.continuePrevMatch = page.Main("RESUME").OnClick(offer, &ContinuePreviousMatch::GoToContinueMatch);
    offer.startNextMatch = Link(page.Main("PLAY"), "MatchSetup").Self();
}

void AddContents(const art::Page& page, const League& league) {
    const TournamentSaveData& save = *TournamentData::saveData;
    auto columns = art::Row(page.body).Fill();
    AddPages(page, columns, *save.tournament);
    auto& ending = page.root.Self().Add<ShowHideWorldChampionsFinished>();
    ending.hide = {AddNextMatch(columns, save)};
    ending.show = {AddWinners(columns)};

    DeleteOnPress(
        art::IconButton(page.footer, art::icon::kTrash, "delete"),
        {"DELETE THIS TOURNAMENT?", "Its results are lost for good. Your trophies, credits and teams stay.",
         "DELETE", "KEEP IT", /*isDangerous=*/true},
        [] { engine::Scenes::Load("Tournaments"); });
    AddNewsTicker(page.footer);
    // A decided tournament leaves here with no play buttons, and its main button starts a new one
    // instead.
    if (!save.tournament->tournamentWinner) return AddPlayButtons(page);
    DeleteOnPress(
        page.Main("PLAY AGAIN"),
        {"START A NEW TOURNAMENT?", "These results make way for it. Your trophies stay.", "START", "NOT NOW"},
        [name = league.name] { OpenLeague(name); });
}

}  // namespace

void BuildTournamentOverview(engine::Scene& scene) {
    const League& league = CurrentLeague();
    scene.Add("next match").Add<SetTeamsFromTournament>().stub =
        std::make_shared<TournamentStub>(league.pool->NewPool());

    const art::Page page(scene, league.displayName, {.back = "Tournaments"});
    AddTitleLogo(page, league.logo);
    // The page is a local, so it is copied into the closure. The league is held by reference and
    // must still be there when the scene starts.
    page.root.With<BuildOnStart>()->build = [page, &league] { AddContents(page, league); };
}

}  // namespace scenes
