/*
 * Builds the batter, bowler and innings cards and gives their labels to the components that fill
 * them. `AddLowerThird` is the shared frame of the innings and bowler cards, while the batter's
 * card is a column of its own, parented to a marker box kept in `ShotGuides`. Finished cards are
 * stored on the batter's guides, the bowler and the referee, so the referee must already have both
 * players when these functions run.
 */
#include "frontend/widgets/set_player_stats_card.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/batting/shot_guides.h"
#include "match/field/bowling/bowl.h"
#include "match/hud/summary_bar.h"
#include "scenes/match/hud/hud.h"

namespace scenes::hud {

using namespace engine;

namespace {

constexpr float kBesideFieldMap = 172;

/// A caption at the lower left that slides in behind the side's badge. What it returns is a row.
art::Node<> AddLowerThird(Object& parent, MatchReferee& referee, Side side) {
    auto card = art::Row(parent, 20).At(kBottomLeft).Height(kCardHeight).Margin({kEdgeMargin, kAboveStrip});
    // Only the right side is padded, so the badge sits flush with the card's left edge.
    card.Tint(kGlass).Round(art::kRadius).Pad({0, 0, 24, 0});
    art::AddEntrance(card, {.offset = {-520, 0}, .delay = 0.1f, .seconds = 0.4f});
    AddSideBadge(card, referee, side, 80).Width(104).Round(art::kRadius);
    return card;
}

art::Node<> AddLines(Object& row) {
    return art::Column(row, 0).Justify(Align::Center);
}

art::Node<Text> AddSkill(Object& row, std::string caption, float size) {
    auto column = art::Column(row, 3).Justify(Align::Center);
    auto rating = art::Rating(column, "", size).At(kMiddle);
    // The caption scales with the rating: 20 gives 10.2 and 28 gives 13.08.
    art::Caption(column, std::move(caption)).FontSize(size * 0.36f + 3).Centered();
    return rating;
}

void AddConfidence(Object& card, MatchReferee& referee) {
    auto row = art::Row(card, 10);
    art::Caption(row, "CONFIDENCE").FontSize(11);
    auto bar = art::ProgressBar(row).Height(8).At(kMiddle);
    bar->trackColor = art::kLine;
    referee.batter->guides->confidencePercentUI = art::Rating(row, "", 20).Width(50);

    // Turns a confidence out of 100 into the bar's fraction. One lambda serves both events: the
    // start of the match sets the first value and each next ball refreshes it. The referee is held
    // by reference and has to outlive the subscriptions.
    const auto fill = [bar, &referee] { bar->fillAmount = referee.batter->batterConfidence / 100; };
    referee.onStarted.Subscribe(*bar, fill);
    referee.onNextBall.Subscribe(*bar, fill);
}

}  // namespace

void AddInningsCard(Object& layer, MatchReferee& referee) {
    auto card = AddLowerThird(layer, referee, &MatchReferee::battingTeam).Named("innings card");

    auto who = AddLines(card).MinSize(230, 0).MaxWidth(380);
    auto firstName = art::Label(who, "", 18).Ink(art::kMuted);
    auto lastName = art::Heading(who, "", 46);
    auto howOut = art::Row(who, 0);
    auto catcher = art::Label(howOut, "", 18).Ink(art::kAccent);
    auto bowler = art::Label(howOut, "", 18).Ink(art::kAccent).Margin({6, 0, 0, 0});

    auto runs = art::Heading(card, "", 88).Centered().Ink(art::kNight).MinSize(132, 0).Pad({30, 0});
    runs.Gradient(art::kInk, art::kPaper.Shaded(0.86f)).Slant(art::kSlant);
    auto figures = AddLines(card);
    auto balls = art::Heading(figures, "", 28);
    auto fours = art::Heading(figures, "", 28).Ink(kFourColor);
    auto sixes = art::Heading(figures, "", 28).Ink(Mix(kSixColor, kWhite, 0.3f));

    // Separate from the `SummaryBar` that runs the banners; the referee keeps this one as
    // `card_Wicket`.
    auto& lines = layer.Add<SummaryBar>();
    lines.summaryParent = card;
    // The list has no keys, so a label's position is all that tells it from the others. The order
    // is not that of the layout: catcher and bowler stand between balls and fours. Keep it when
    // moving labels about.
    lines.summaryTexts = {firstName, lastName, runs, balls, catcher, bowler, fours, sixes};
    referee.card_Wicket = lines;
}

void AddBatterCard(Object& layer, MatchReferee& referee) {
    // Each angle has a corner where no fielder who matters stands.
    ShotGuides& guides = *referee.batter->guides;
    // Built before the card, which is parented to the first of these boxes. That box's lower
    // margin is 124 - 30 = 94.
    guides.debugPositions = {
        art::Box(layer).At(kBottomLeft).Margin({kEdgeMargin, kAboveStrip - 30}),
        art::Box(layer).At(kTopLeft).Margin({kBesideFieldMap, kEdgeMargin}),
    };

    auto card = art::Column(*guides.debugPositions[0], 7).Width(264).Pad({14, 10}).With<SetPlayerStatsCard>();
    card.Tint(kGlass.WithAlpha(0.78f)).Round(art::kRadius).Hidden();
    art::AddEntrance(card, {.offset = {-120, 0}});
    auto who = art::Row(card, 8);
    card->name = art::Heading(who, "", 25).Fill();
    card->shirtno = art::Caption(who, "").Ink(art::kAccent);
    auto skills = art::Grid(card, 5, 2);
    card->overall = AddSkill(skills, "OVR", 20);
    card->powr = AddSkill(skills, "POW", 20);
    card->timing = AddSkill(skills, "TIM", 20);
    card->aggro = AddSkill(skills, "AGG", 20);
    card->compo = AddSkill(skills, "COM", 20);
    AddConfidence(card, referee);

    guides.battingDebug = card;
    // He may have left the ball alone, and the innings card wants the room.
    referee.onResult.Subscribe(guides, [&guides](const BallData&) { guides.HideStatCard(); });
}

// Nothing here hides the card: it comes and goes with its parent, the "new over" box that also
// holds its title.
void AddBowlerCard(Object& parent, MatchReferee& referee) {
    auto card = AddLowerThird(parent, referee, &MatchReferee::bowlingTeam).With<SetPlayerStatsCard>();
    // The batter's card uses the same component and leaves this flag at its default.
    card->needBattingOverall = false;

    auto who = AddLines(card).MinSize(200, 0).MaxWidth(360);
    art::Caption(who, "NOW BOWLING").FontSize(13).Ink(art::kAccent);
    card->name = art::Heading(who, "", 42);
    auto details = art::Row(who, 10);
    card->shirtno = art::Label(details, "", 18).Ink(art::kMuted);
    card->bowlType = art::Label(details, "", 18).Ink(art::kMuted);

    auto skills = art::Row(card, 14);
    card->overall = AddSkill(skills, "OVERALL", 28);
    card->bowlSkill = AddSkill(skills, "SKILL", 28);
    card->bowlAccuracy = AddSkill(skills, "ACCURACY", 28);
    card->bowlSpeed = AddSkill(skills, "SPEED", 28);
    referee.bowler->bowlingDebug = card;
}

}  // namespace scenes::hud
