/*
 * Builds the screen of one series, found from the scene's name: a row of match cards, a stage with
 * the details of a match, and a footer to play, resume, restart or clear. The widgets start blank
 * or hidden and are handed to two components: `SequenceStarredMatchesData` gets the series' text,
 * the list and the spinner, and `SeriesFocus` gets the details, the star count and the play
 * button. Both components are created before the widgets whose handlers refer to them.
 */
#include <fmt/core.h>

#include <algorithm>

#include "art/ui/kit.h"
#include "competitions/scenarios/series_focus.h"
#include "competitions/sequence_matches_data.h"
#include "data/league.h"
#include "data/teams_data.h"
#include "engine/base/strings.h"
#include "scenes/common/top_bar.h"
#include "scenes/links.h"
#include "scenes/scenarios/goals.h"
#include "scenes/scenarios/scenario_scenes.h"

namespace scenes {
namespace {

using engine::Align;
namespace icon = art::icon;

constexpr float kNodeWidth = 200;

// Both sides are lower-cased, so a scene called "soverview_ashes" still finds "Ashes". A name that
// matches nothing throws. The result refers to the static table behind the span, not to the local
// `all`.
const ShippedSeries& SeriesOf(const engine::Scene& scene) {
    const auto all = AllSeries();
    const auto found = std::ranges::find(all, engine::ToLower(scene.Name()), [](const ShippedSeries& series) {
        return engine::ToLower(kSeriesScenePrefix + series.id);
    });
    if (found == all.end()) throw std::invalid_argument("there is no series behind " + scene.Name());
    return *found;
}

// Nothing is given up here: `drop` goes to the dialog as the action to confirm.
void AskToDrop(const StarredMatch& underWay, std::function<void()> drop) {
    art::Confirm(
        {.title = "GIVE UP THIS MATCH?",
         .message = fmt::format("\"{}\" is still in progress. Choosing another match ends that innings. "
                                "The stars you have earned are kept.",
                                underWay.name),
         .yes = "GIVE UP",
         .no = "KEEP IT",
         .isDangerous = true},
        std::move(drop));
}

/// A locked match says what opens it, where a tap on it would otherwise do nothing.
class PadlockHint : public engine::Component {
public:
    engine::Ref<UI_Subcontinent_MatchCircle> node;

    void Trigger() override {
        const SequenceMatchesData& series = *SeqData::sequence;
        // Worked out at the tap from the current stars: with 12 required and 9 earned the toast
        // asks for 3 more stars, with 11 earned for 1 more star. An index beyond the list throws.
        const int starsShort = series.matches.at(node->index)->starsRequired - series.starsEarned;
        art::Toast(fmt::format("Earn {} more {} in this series to open this match", starsShort,
                               starsShort == 1 ? "star" : "stars"),
                   icon::kLock);
    }
};

// The cover floats across the card, so it takes no room in the card's column and can receive the
// tap itself. The text for the stars needed stays blank here; `node` is given that text and the
// cover.
void AddPadlock(art::Node<UI_Subcontinent_MatchCircle> node) {
    auto cover = art::Shape(node, art::kNight.WithAlpha(0.62f)).Named("padlock").Round(art::kRadius + 4);
    cover.Fill().Floating(engine::kMiddle);
    auto hint = cover.With<PadlockHint>();
    hint->node = node;
    cover.Triggers(*hint);
    auto plate =
        art::Shape(cover, art::kNight).At(engine::kBottom).Size(168, 48).Margin(6).Round(art::kRadius);
    plate.AsRow().Gap(10).Justify(Align::Center);
    art::Picture(plate, "pictures/padlock.svg", 34);
    node->needStars = art::Heading(plate, "", 20).Centered();
    art::Picture(plate, "pictures/star.svg", 24);
    node->padlock = cover;
}

// Builds one hidden card with blank texts and pictures and stores them in the node's fields. The
// match list takes it as its template, so a change here affects the cards of the whole row.
art::Node<UI_Subcontinent_MatchCircle> AddNodeTemplate(engine::Object& row, engine::Color color) {
    auto card = art::Shape(row, color).Gradient(engine::Mix(color, art::kPanel, 0.3f), art::kPanel).Hidden();
    card.Width(kNodeWidth).Round(art::kRadius + 4).Outline(art::kLine, 1).AsColumn().Gap(4).Pad({10, 12});
    // The card keeps its full colours when its button is disabled; the padlock's dark cover marks
    // a locked match instead.
    card.With<engine::Button>()->dimsWhenDisabled = false;
    auto node = card.With<UI_Subcontinent_MatchCircle>();
    node.OnClick(*node, &UI_Subcontinent_MatchCircle::StartMatch);
    node->askToDrop = AskToDrop;

    node->subtitle = art::Label(card, "", 15).Bold().Centered().Ink(art::kInk.WithAlpha(0.85f));
    auto sides = art::Row(card, 6).Fill().Justify(Align::Center);
    node->teamSprite = art::Picture(sides, "").Width(72);
    art::Heading(sides, "V", 22).Ink(art::kMuted);
    node->otherTeamSprite = art::Picture(sides, "").Width(72);
    node->title = art::Heading(card, "", 26).Centered();
    node->stars = AddStarSlots(art::Row(card).Height(38).Justify(Align::Center), 34);
    AddPadlock(node);
    auto ring = art::Shape(card, engine::kClear).Named("ring").Fill().Floating(engine::kMiddle).Hidden();
    ring.Round(art::kRadius + 4).Outline(art::kAccent, 4);
    return node;
}

// Writes the new picture and text into the caller's two fields, which lets one function build the
// line of either side.
void AddScoreLine(engine::Object& parent, engine::Ref<engine::Image>& crest,
                  engine::Ref<engine::Text>& scores) {
    auto line = art::Row(parent, 12).Height(46);
    crest = art::Picture(line, "", 46);
    scores = art::Heading(line, "", 36).Fill();
}

// The component is added at the end of the chain, since from there the node is typed as the
// details, whose fields take the blank widgets made below.
art::Node<UI_StarredMatchDetails> AddDetails(engine::Object& parent) {
    auto details = art::Panel(parent)
                       .Named("details")
                       .AsRow()
                       .Gap(24)
                       .Pad({24, 14})
                       .Hidden()
                       .With<UI_StarredMatchDetails>();
    auto story = art::Column(details, 0).Fill(1.6f).Justify(Align::Center);
    auto heading = art::Row(story, 14);
    details->title = art::Heading(heading, "", 44);
    details->difficulty = art::Chip(heading, "", art::kControl);
    details->subtitle = art::Paragraph(story, "", 18).Ink(art::kInk.WithAlpha(0.82f));

    art::Divider(details);
    auto state = art::Column(details, 4).Fill(1.05f).Justify(Align::Center);
    AddScoreLine(state, details->cpuTeam, details->cpuScores);
    AddScoreLine(state, details->myTeam, details->myScores);
    AddTerms(state, *details).Margin({0, 14, 0, 0});

    art::Divider(details);
    AddGoalList(details, *details).Fill(1.1f).Justify(Align::Center);
    return details;
}

art::Node<engine::Image> AddCompletePanel(engine::Object& parent, const League& league) {
    auto panel = art::Panel(parent).Named("series complete").AsRow().Gap(40).Justify(Align::Center).Hidden();
    panel.Gradient(engine::Mix(art::kGold, art::kPanel, 0.72f), art::kPanel).Outline(art::kGold, 2);
    art::Picture(panel, "pictures/trophy.svg").Width(230);
    auto words = art::Column(panel, 4).Width(560).Justify(Align::Center);
    art::Heading(words, "SERIES COMPLETE", art::kHeroSize).Ink(art::kGold);
    art::Heading(words, "The world has been beaten");
    art::Paragraph(words, "The trophy is in your cabinet, and every match stays open to be played again.")
        .Ink(art::kInk.WithAlpha(0.82f));
    art::Picture(panel, league.logo).Width(190);
    return panel;
}

art::Node<UI_StarredMatchAfterComplete> AddInProgress(const art::Page& page,
                                                      SequenceStarredMatchesData& loader) {
    auto bar = art::Row(page.footer, 12).Named("in progress").Fill().With<UI_StarredMatchAfterComplete>();
    bar->finishMatch = art::SecondaryButton(bar, "CLEAR CHOICE", "finish", icon::kClose)
                           .OnClick(loader, &SequenceStarredMatchesData::FinishedMatchContinue);
    // Runs from the dialog's answer, not from the click on the button, and goes through the
    // loader's `Guard` because it holds `loader` by reference until then. The match is restarted
    // before `MatchSetup` is loaded, so that scene meets the new match.
    const auto restart = loader.Guard([&loader] {
        loader.RestartLastPlayedMatch();
        engine::Scenes::Load("MatchSetup");
    });
    bar->restartMatch =
        art::SecondaryButton(bar, "RESTART MATCH", "restart", icon::kReplay).OnClick([restart] {
            art::Confirm({"START THIS MATCH AGAIN?", "The innings so far will be lost.", "RESTART"}, restart);
        });

    art::Spacer(bar);
    // The page makes its main button outside the bar, so this one is moved in, to sit after the
    // spacer and to appear and vanish with the others.
    auto resume = page.Main("RESUME MATCH");
    resume.Self().SetParent(bar);
    // Wired ahead of the link, so that the match is continued before the scene is left.
    resume.OnClick(loader, &SequenceStarredMatchesData::ContinueLastPlayedMatch);
    Link(resume, "MatchSetup");
    bar->continueMatch = resume;
    return bar;
}

}  // namespace

void BuildSeriesOverview(engine::Scene& scene) {
    const ShippedSeries& series = SeriesOf(scene);
    const League& league = series.TitleLeague();
    engine::Object& logic = scene.Add("series");
    logic.Add<TeamsData>();
    auto& loader = logic.Add<SequenceStarredMatchesData>();
    loader.dataFile = TextAsset::Read(series.dataAsset);
    auto& focus = logic.Add<SeriesFocus>();
    focus.loader = loader;

    const art::Page page(scene, engine::ToUpper(league.displayName), {.back = "Scenarios"});
    focus.starCount = art::Counter(page.topBar, "pictures/star.svg", "");
    AddTopBar(page);

    page.body.Justify(Align::Center);
    auto shelf = art::Box(page.body).Fill(2).MaxHeight(270);
    auto row = art::ScrollList(shelf, "This series could not be read", icon::kWarning).AsRow().Gap(12);
    row.Tint(art::kNight.WithAlpha(0.85f))
        .Round(art::kRadius + 4)
        .Pad({0, 0, 0, 10})
        .Margin({0, 0, 0, -6})
        .Hidden();
    loader.uiList = row.With<UI_Subcontinent_MatchList>();
    const auto node = loader.uiList->nodeTemplate = AddNodeTemplate(row, series.color);
    node->onShown.Subscribe(focus, &SeriesFocus::Focus);

    auto stage = art::Box(page.body).Fill(3).MaxHeight(350);
    // The focus and the template share one details panel, and the footer bar is given the same one
    // further down, so this has to come first.
    focus.details = node->matchDetails = AddDetails(stage);
    if (series.endsInTrophy) loader.allComplete = AddCompletePanel(stage, league);
    loader.loading.push_back(art::Spinner(stage).At(engine::kMiddle));
    // Until the text has been read, an empty row is no news.
    SequenceStarredMatchesData::OnDownloadedData.Subscribe(*row,
                                                           [row = &row.Self()] { row->SetActive(true); });

    focus.inProgress = AddInProgress(page, loader);
    focus.inProgress->matchDetails = focus.details;
    // A second main button, besides the one moved into the footer bar. It starts hidden, and
    // `focus` holds both it and its label.
    const auto play = page.Main("PLAY").Hidden().OnClick(focus, &SeriesFocus::Play);
    focus.playButton = play;
    focus.playLabel = play.Part("label");
}

}  // namespace scenes
