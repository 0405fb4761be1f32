/*
 * Builds the strip along the foot of the screen and the tag in the top corner. The strip runs from
 * the batting side's badge through batters, score and bowler to the bowling side's badge, and its
 * labels are handed to `TeamBatting`, `TeamBowling` and `LiveScore` to be filled. Figures for both
 * match types are built, and `HideIn` marks the type in which each is hidden. The marks for the
 * current over are redrawn by `ShowOver` whenever `LiveScore` reports a change.
 */
#include <fmt/core.h>

#include <algorithm>

#include "competitions/sequence_matches_data.h"
#include "match/hud/live_score.h"
#include "match/hud/match_labels.h"
#include "match/hud/scenario_lines.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"
#include "scenes/match/hud/hud.h"

namespace scenes::hud {

using namespace engine;

namespace {

using Deliveries = std::span<const std::shared_ptr<BallData>>;

constexpr float kStripHeight = 68;
/// An over with more wides than this allows for loses its oldest balls.
constexpr int kMostBallMarks = 9;

// `type` is the match type in which the object is hidden, not the one it belongs to.
void HideIn(Match::MatchType type, Object& object) {
    object.Add<HideBasedOnMatchType>().type = type;
}

void AddBadge(Object& strip, MatchReferee& referee, Side side) {
    AddSideBadge(strip, referee, side, 56).Width(84).Round(art::kRadius);
}

// `name` and `score` are outputs: they are pointed at the new labels, so the caller passes the
// very fields that will be written to later.
void AddBatterLine(Object& column, bool isStriker, Ref<Text>& name, Ref<Text>& score) {
    const Color ink = isStriker ? art::kInk : art::kMuted;
    auto line = art::Row(column, 8).Fill();
    // The other batter gets an empty icon of the same size, so that both lines have the same parts
    // and the names line up.
    art::Icon(line, isStriker ? art::icon::kPlay : "", 14, art::kAccent);
    name = art::Heading(line, "", 27).Ink(ink).Fill();
    score = art::Heading(line, "", 27).Ink(isStriker ? art::kAccent : ink).RightAligned();
}

void AddBatters(Object& strip, TeamBatting& batting) {
    auto column = art::Column(strip, 0).Fill().Pad({14, 4, 26, 4});
    AddBatterLine(column, true, batting.batter1_Name, batting.batter1_Score);
    AddBatterLine(column, false, batting.batter2_Name, batting.batter2_Score);
}

art::Node<Text> AddFigure(Object& row, std::string caption) {
    auto figure = art::Stat(row, std::move(caption), "", 35).Width(78).At(kMiddle);
    figure.Part("caption").FontSize(12);
    return figure;
}

/// The runs to win, or in a Test, which is not always won by runs, the balls left.
void AddChaseFigure(Object& block, LiveScore& live) {
    live.runsToWin = AddFigure(block, "TO WIN").Ink(art::kAccent);
    // The two figures are a pair: a Test hides "TO WIN" and limited overs hide "BALLS LEFT", which
    // leaves one in view. OVERS and TIME are paired the same way.
    HideIn(Match::MatchType::TestMatch, live.runsToWin->Self());
    live.ballsLeft = AddFigure(block, "BALLS LEFT").Ink(art::kAccent);
    HideIn(Match::MatchType::LimitedOvers, live.ballsLeft->Self());
}

void AddScore(Object& strip, MatchReferee& referee, LiveScore& live) {
    TeamBatting& batting = *referee.teamScore;
    auto block = art::Row(strip, 4).Gradient(art::kControl, art::kRaised).Slant(art::kSlant).Pad({20, 0});

    auto overs = AddFigure(block, "OVERS");
    batting.scoreboard_overs = overs;
    // The caption of the same figure, handed over separately so that it can be reworded along with
    // the number.
    batting.overs_text = overs.Part("caption");
    HideIn(Match::MatchType::TestMatch, overs);
    auto clock = AddFigure(block, "TIME").With<GetTimeOfDay>();
    HideIn(Match::MatchType::LimitedOvers, clock);

    auto total = art::Heading(block, "", 60).Centered().Ink(art::kNight).Width(176).Margin({12, 0});
    batting.scoreboard_score =
        total.Gradient(art::kInk, art::kPaper.Shaded(0.86f)).Slant(art::kSlant).Pad({16, 0});

    // The nets' target is only there to be out of reach.
    if (referee.practiceMode)
        AddFigure(block, "NETS").Ink(art::kAccent)->text = art::icon::kTarget;
    else
        AddChaseFigure(block, live);
}

struct BallMark {
    std::string text;
    Color plate;
};

// The order of the tests decides the mark. A wicket comes first, so it shows "W" even off a ball
// that is not legal. Any other such ball shows "WD" without its runs. A legal 4 gets its own
// plate, while a 3 gets the plain paper one.
BallMark MarkOf(const BallData& ball) {
    if (ball.result == BallData::BallResult::Wicket) return {"W", kWicketColor};
    if (!ball.IsLegal()) return {"WD", kWideColor};
    if (ball.runsScored == 0) return {"\u2022", art::kControl};
    const Color plate = ball.runsScored == 6 ? kSixColor : ball.runsScored == 4 ? kFourColor : art::kPaper;
    return {std::to_string(ball.runsScored), plate};
}

/// One mark for each delivery so far, and an empty one for each still to come.
void ShowOver(Object& marks, Deliveries over) {
    // With six balls to an over, 4 legal balls and 4 wides leave 2 to come. That allows 9 - 2 = 7
    // marks for the 8 deliveries, so the oldest is dropped and the 2 empty marks still fit.
    const int toCome = kBallsPerOver - std::ranges::count_if(over, &BallData::IsLegal);
    // `last` must not be asked for more than the span holds, hence the minimum with its size.
    over = over.last(std::min<size_t>(over.size(), kMostBallMarks - toCome));
    // Visits all nine marks, not just those in use, because they are kept from over to over. A new
    // over shows 0 + 6 empty marks and switches the other three off.
    for (int i = 0; i < kMostBallMarks; ++i) {
        const BallMark look = i < std::ssize(over) ? MarkOf(*over[i]) : BallMark{"", art::kLine};
        // Relies on the row holding nothing but the labels made in `AddBowler`, at least
        // `kMostBallMarks` of them.
        art::Node<Text> mark = marks.Child(i).Require<Text>();
        // Dark ink on light plates and light ink on dark ones, with the line drawn at a luminance
        // of 0.55.
        mark.Tint(look.plate).Ink(look.plate.Luminance() > 0.55f ? art::kNight : art::kInk)->text = look.text;
        mark.Self().SetActive(i < std::ssize(over) + toCome);
    }
}

void AddBowler(Object& strip, TeamBowling& bowling, LiveScore& live) {
    auto column = art::Column(strip, 1).Fill().Pad({26, 4, 18, 6});
    auto line = art::Row(column, 8).Fill();
    bowling.bowler1_Name = art::Heading(line, "", 27).Fill();
    bowling.bowler1_Score = art::Heading(line, "", 27).RightAligned();

    auto marks = art::Row(column, 5).Named("this over");
    for (int i = 0; i < kMostBallMarks; ++i) art::Heading(marks, "", 19).Centered().Size(26, 26).Round(13);
    // Copies the row's handle, since the local is gone when the over changes. The row is also the
    // subscription's owner.
    live.onOverChanged.Subscribe(*marks, [marks](Deliveries over) { ShowOver(marks, over); });
}

void AddEquation(Object& column, TeamBatting& batting) {
    auto tabs = art::Row(column, 0).Height(29).Justify(Align::Center);
    auto tab = art::Heading(tabs, "", 24).Centered().Ink(art::kNight).Tint(art::kAccent);
    batting.scoreboard_ToWin = tab.Width(330).Pad({16, 0}).Slant(art::kSlant);
    if (!SeqData::PlayedScenario()) return;

    // Only a scenario needs a second tab, for its limits. `ScenarioLines` is given both, so it
    // shares the first with `TeamBatting`.
    auto lines = tabs.With<ScenarioLines>();
    lines->toWin = tab;
    lines->limits = art::Heading(tabs, "", 24).Tint(kGlass).Pad({20, 0}).Slant(art::kSlant);
}

art::Node<Text> AddTagCell(Object& row) {
    return art::Heading(row, "", 22).Ink(art::kMuted);
}

}  // namespace

void AddScoreStrip(Object& layer, MatchReferee& referee) {
    // Made first because two later steps hook into it: `AddScore` fills its labels and `AddBowler`
    // subscribes to its over.
    auto& live = layer.Add<LiveScore>();
    live.referee = referee;

    auto column =
        art::Column(layer, 0).At(kBottom).Width(kFill).MaxWidth(1232).Margin({kEdgeMargin, 14}).Hidden();
    art::AddEntrance(column, {.offset = {0, -kAboveStrip}, .seconds = 0.5f});
    referee.scoreboard = column;
    if (!referee.practiceMode) {
        AddEquation(column, *referee.teamScore);
        // Has to follow `AddEquation`, which sets `scoreboard_ToWin`: the capture copies that
        // reference here and would miss a later assignment. `matchOver` is read afresh at each
        // result, and the tab goes once it is true.
        referee.onResult.Subscribe(*column,
                                   [tab = referee.teamScore->scoreboard_ToWin, &referee](const BallData&) {
                                       tab->Self().SetActive(!referee.matchOver);
                                   });
    }

    auto strip = art::Row(column, 0).Height(kStripHeight).Tint(kGlass).Round(art::kRadius);
    AddBadge(strip, referee, &MatchReferee::battingTeam);
    AddBatters(strip, *referee.teamScore);
    AddScore(strip, referee, live);
    AddBowler(strip, *referee.teamBowling, live);
    AddBadge(strip, referee, &MatchReferee::bowlingTeam);
}

void AddMatchTag(Object& layer, MatchReferee& referee) {
    auto tag = art::Row(layer, 12).At(kTopRight).Height(40).MaxWidth(340).Pad({14, 0});
    // The pause button shares this corner with the same edge margin, so the tag is moved inward by
    // the button's size plus a gap of 12.
    tag.Margin({kEdgeMargin + art::kTargetSize + 12, kEdgeMargin});
    tag.Tint(kGlass).Round(art::kRadius);
    art::Icon(tag, art::icon::kDot, 11, art::kBad);
    auto heading = art::Heading(tag, referee.practiceMode ? "PRACTICE" : "", 22);
    // Practice needs only its fixed heading; the target, overs and difficulty belong to a real
    // match.
    if (referee.practiceMode) return;

    // Waits for the start because the chase target is read from the match itself. A scenario shows
    // its name instead of the target.
    referee.onStarted.Subscribe(*tag, [heading] {
        const StarredMatch* scenario = SeqData::PlayedScenario();
        heading->text = scenario ? scenario->name : fmt::format("TARGET {}", MatchData::match->chaseTarget);
    });
    auto overs = AddTagCell(tag);
    // The component sits on the label it writes to, so `txt` points back at its own object.
    overs.With<GetMatchOvers>()->txt = overs;
    HideIn(Match::MatchType::TestMatch, overs);
    auto difficulty = AddTagCell(tag);
    difficulty.With<GetMatchDifficulty>()->txt = difficulty;
}

}  // namespace scenes::hud
