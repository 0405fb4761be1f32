#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/go_to_tournament_overview.h"
#include "competitions/scenarios/situation.h"
#include "competitions/sequence_matches_data.h"
#include "match/result/match_outcome_display.h"
#include "profile/displays/match_xp.h"
#include "profile/xperience.h"
#include "scenes/common/crest.h"
#include "scenes/common/scorecard.h"
#include "scenes/match_day/match_day_scenes.h"
#include "scenes/scenarios/goals.h"
#include "scenes/services/adverts.h"

namespace scenes {
namespace {

void AddTotal(engine::Object& parent, const TeamInfo& side, int runs, int wickets, int balls) {
    // A scenario may span two innings a side, and its overs are only those that were left.
    const bool isScenario = SeqData::PlayedScenario();
    auto total = art::ListRow(parent).Width(330).Pad({14, 8});
    total.Gradient(PlateColor(side), art::kRaised, engine::Image::Direction::Right);
    AddCrest(total, side, 84);
    auto words = art::Column(total, 0).Fill().Justify(engine::Align::Center);
    art::Heading(words, side.name, 28);
    auto figures = art::Row(words, 10);
    const std::string score =
        isScenario ? situation::Scores(*MatchData::match, side) : fmt::format("{}/{}", runs, wickets);
    art::Heading(figures, score, 52);
    if (balls > 0 && !isScenario)
        art::Label(figures, BallData::ConvertOvers(balls) + " overs", 16).Ink(art::kMuted);
}

/// Both totals, with the result between them.
art::Node<engine::Text> AddBanner(engine::Object& parent, const Match& match) {
    const Inning& chase = *match.GetInning();
    auto banner = art::Panel(parent).AsRow().Pad(10);
    AddTotal(banner, *match.defending->team, match.chaseTarget - 1, match.chaseTargetWickets,
             match.chaseTargetBalls);
    const engine::Color colors[] = {art::kAccent, art::kGold, art::kBad};
    auto outcome =
        art::Heading(banner, "", 68).Fill().Centered().Ink(colors[static_cast<int>(match.outcome)]);
    AddTotal(banner, *match.chasing->team, chase.chasingStats->CalculateTotalScore(),
             chase.chasingStats->wicketsFallen, chase.GetBallsBowled());
    return outcome;
}

art::Node<engine::Text> ShowTotal(art::Node<engine::Text> label, bool credits) {
    auto total = label.With<XPAchievementListDisplay>();
    total->onlyTotalOfLastMatch = true;
    total->getCRInstead = credits;
    total->lastMatchTotalXP = label;
    return label;
}

/// A big award's words are too close in colour to its gold, silver or bronze plate to be read on it, so they
/// stand on an inlay that suits them and the plate shows as a frame. Each new row scrolls into view.
class RewardInlay : public engine::Component {
public:
    engine::Ref<engine::Text> words;

    void OnCreate() override {
        if (words->color.Luminance() < 0.5f) Self().Require<engine::Image>().color = kPaleBronze;
        Self().GetInParent<engine::ScrollView>()->ScrollToEnd();
    }

private:
    static constexpr engine::Color kPaleBronze = engine::Color::Hex(0xDDB08E);
};

/// A match that paid nothing has nothing to count over and nothing to congratulate; the balance stands alone.
class QuietPurse : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> cheers;

    void OnLateUpdate() override {
        const float opacity = Xperience::GetLastMatchCR() > 0 ? 1 : 0;
        for (const auto& cheer : cheers) cheer->Require<engine::Widget>().opacity = opacity;
    }
};

void AddRewards(engine::Object& parent) {
    auto section = art::Section(parent, "Earned").Width(470);
    auto xp = ShowTotal(art::Heading(section.Part<engine::Widget>("header"), "", 30).Ink(art::kSky),
                        /*credits=*/false);

    auto list = art::ScrollList(section).Gap(4).With<XPAchievementListDisplay>();
    list->showBothXPandCR = true;
    auto row = art::ListRow(list).Height(38).Pad({10, 2, 2, 2}).Round(6).Hidden();
    auto inlay = art::Shape(row, art::kRaised).Fill().Round(4).AsRow().Pad({8, 0, 10, 0}).With<RewardInlay>();
    inlay->words = art::Label(inlay, "", 18).Bold().Fill();
    art::Heading(inlay, "", 26);
    list->templateText = row;

    // It starts counting when it is shown, which is after the last row.
    auto purse = art::Row(section).Height(48).Hidden().With<FillCRFromOneToAnother>();
    purse->first = ShowTotal(art::Heading(purse, "", 40).Fill().Ink(art::kGold), /*credits=*/true);
    auto arrow = art::Icon(purse, art::icon::kNext, 20, art::kMuted);
    purse->second = art::Counter(purse, "pictures/credit.svg", "");
    auto& quiet = purse.Self().Add<QuietPurse>();
    quiet.cheers = {purse->first->Self(), arrow.Self()};
    list->showAfterComplete = {xp.Hidden(), purse};
}

}  // namespace

ResultPanels AddResultPanels(engine::Object& column, const Match& match) {
    const auto outcome = AddBanner(column, match);
    if (SeqData::PlayedScenario()) AddJudgedGoals(column);
    auto columns = art::Row(column).Fill();
    const auto scorecard = AddScorecard(art::Panel(columns).Fill().Pad(12));
    AddRewards(columns);
    return {*outcome, *scorecard};
}

void BuildMatchEnd(engine::Scene& scene) {
    const Match& match = MatchOfTheDay();
    auto& display = scene.Add("result").Add<MatchOutcomeDisplay>();
    display.saveMatch = display.Self().Add<SaveMatchDataToTournament>();

    const art::Page page(scene, "RESULT");
    page.header.Hidden();
    const ResultPanels result = AddResultPanels(page.body, match);
    display.textOutcome = result.outcome;
    display.saveMatch->scorecard = result.scorecard;

    auto& onward = scene.Add("return").Add<GoToTournamentOverview>();
    onward.crossPromo = AddCrossPromotion(scene.Root(), onward);
    const auto bonus = AddDoubleCreditsButton(page.footer);
    const auto leave = page.Main("CONTINUE");
    // A result has nowhere to go back to: the way out is onward.
    leave->standsInForBack = true;
    ShowAdvertAfterMatch(leave, *bonus);
    leave.Triggers(onward);
}

}  // namespace scenes
