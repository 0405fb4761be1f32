/*
 * Lays out the knockout bracket and the list of the player's own matches. AddBracket works out how
 * many fixtures the first knockout round has, then adds a column for each round from there to the
 * final, with connecting lines between columns. AddMyFixtures walks through every stage of the
 * pool and adds a row for each match the player's side is in. Both wrap their widgets in
 * UITeamMatchup slots and register these, in order, with the component on the column or the panel.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "competitions/overview/matchups.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "scenes/tournaments/pieces.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Ref;

// `fixtureName` is used one round later, where a slot still waiting for its side reads
// "Quarter-final 1".
struct Round {
    const char* title;
    const char* fixtureName;
    int fixtures;
};

// Ordered from the earliest round to the final, each with half the fixtures of the one before. The
// pairing and the connectors depend on that halving, and the glitter entries follow this order.
constexpr Round kRounds[] = {
    {"QUARTER-FINALS", "Quarter-final", 4}, {"SEMI-FINALS", "Semi-final", 2}, {"FINAL", "Final", 1}};
constexpr float kRoundTitleHeight = 34;

void AddResultBadge(Object& parent, UITeamMatchup& slot, float scale) {
    auto badge = art::Heading(parent, "vs", 21 * scale).Centered().Size(50 * scale, 27 * scale);
    badge.Tint(art::kNight).Round(4).Slant(art::kSlant);
    slot.vs = badge;
    slot.bg = badge.Plate();
}

/// Where the side that stands at `place` among the qualifiers comes from: "2nd, Group A".
std::string QualifierName(const TournamentPool& pool, int place) {
    constexpr const char* kSuffixes[] = {"st", "nd", "rd", "th"};
    // Places run through the groups one after another. With two qualifiers from each group, place
    // 3 has rank 3 % 2 = 1, which reads "2nd", and belongs to group 3 / 2 = 1, which is Group B.
    const int rank = place % pool.qualifiersFromGroup;
    // Every rank from the fourth on shares "th", which is right up to 20th.
    const std::string ordinal = fmt::format("{}{}", rank + 1, kSuffixes[std::min(rank, 3)]);
    return GroupCount(pool) == 1 ? ordinal + " place"
                                 : ordinal + ", " + StageTitle(pool, place / pool.qualifiersFromGroup);
}

/// `scale` enlarges the slots of a bracket that has few.
UITeamMatchup& AddBracketSlot(Object& cell, const std::array<std::string, 2>& awaited, float scale) {
    auto card = art::Shape(cell, art::kRaised).At(engine::kMiddle).Size(engine::kFill, 88 * scale).Round(8);
    auto& slot = *card.AsColumn().Pad({8 * scale, 5 * scale}).Outline(art::kLine, 1).With<UITeamMatchup>();
    for (const int side : {0, 1}) {
        auto line = art::Row(card, 6 * scale).Fill();
        slot.t[side] = art::Picture(line, "", 32 * scale);
        // The muted colour is part of the text's markup and not of the heading, so a plain name
        // written over it takes the heading's own ink.
        slot.names[side] = art::Heading(line, engine::Colored(awaited[side], art::kMuted), 23 * scale).Fill();
        // The first side's line ends with the badge and the second's with the outcome, so each
        // slot has one of both.
        if (side == 0)
            AddResultBadge(line, slot, scale);
        else
            slot.outcome = art::Label(line, "", 13 * scale).Ink(art::kMuted);
    }
    return slot;
}

/// The lines that lead from each pair of fixtures to the one they feed.
void AddConnectors(Object& bracket, int fixturesFed) {
    constexpr engine::Color kWire = art::kMuted.WithAlpha(0.5f);
    // The padding at the top matches the height of a round's title, so that the shares below it
    // line up with the fixtures in the next column.
    auto column = art::Column(bracket, 0).Width(24).Pad({0, kRoundTitleHeight, 0, 0});
    for (int i = 0; i < fixturesFed; ++i) {
        // The fork covers the middle half of its share, because the two feeding fixtures have
        // their centres at a quarter and three quarters of it. In a share 200 high they lie at 50
        // and 150, which are the fork's two ends.
        auto fork =
            art::Box(art::Box(column).Fill()).At(engine::kMiddle).Size(engine::kFill, engine::Share(0.5f));
        art::Shape(fork, kWire).At(engine::kMiddle).Size(2, engine::kFill);
        // Two stubs come in from the feeding fixtures and one leads out. Each is 12 wide, half of
        // the column, and so reaches the upright in the middle.
        for (const engine::Anchor end : {engine::kTopLeft, engine::kBottomLeft, engine::kMiddleRight})
            art::Shape(fork, kWire).At(end).Size(12, 2);
    }
}

/// A final that others feed stays level with their lines; one on its own moves down for a larger trophy.
void AddTrophyAbove(art::Node<> cell, bool hasPageToItself) {
    if (hasPageToItself) cell.AsColumn().Gap(20).Justify(engine::Align::Center);
    art::Picture(cell, "pictures/trophy.svg", hasPageToItself ? 190 : 120).At({0.5f, 0.06f});
}

/// Returns the round's highlight. `previous` is null for the round that follows the groups.
Object& AddRound(Object& bracket, const TournamentPool& pool, const Round& round, const Round* previous,
                 int stage, float scale) {
    auto column = art::Column(bracket, 0).Fill().MaxWidth(600).With<UIGroupKnockoutMatchups>();
    // Ties the column to its stage in the pool, where the knockout rounds come after the groups.
    column->groupID = stage;
    auto title = art::Heading(column, round.title, 26).Height(kRoundTitleHeight).Centered();
    for (int i = 0; i < round.fixtures; ++i) {
        const auto awaited = [&](int side) {
            // Fixture i takes the winners of fixtures 2i + 1 and 2i + 2 of the round before, so
            // the second semi-final (i = 1) awaits quarter-finals 3 and 4.
            if (previous) return fmt::format("{} {}", previous->fixtureName, 2 * i + side + 1);
            // The first round pairs places from both ends. With four fixtures, i = 0 sets place 0
            // against 7; for four groups of two qualifiers, that is the 1st of Group A against the
            // 2nd of Group D.
            return QualifierName(pool, side == 0 ? i : 2 * round.fixtures - 1 - i);
        };
        auto cell = art::Box(column).Fill();
        // The trophy has to be added before the slot, because a final on its own turns the cell
        // into a column, stacked in the order of adding.
        if (round.fixtures == 1) AddTrophyAbove(cell, /*hasPageToItself=*/!previous);
        column->matchups.emplace_back(AddBracketSlot(cell, {awaited(0), awaited(1)}, scale));
    }
    return art::Shape(title, art::kGold).Floating(engine::kBottom).Size(90, 4).Slant(0.8f);
}

UITeamMatchup& AddFixtureRow(Object& list, const std::string& label, bool isNext) {
    auto row = art::ListRow(list).Height(72).Gap(10).Pad({14, 6});
    auto& slot = *row.With<UITeamMatchup>();
    art::Highlight(row, isNext);
    art::Caption(row, engine::ToUpper(label))
        .FontSize(13)
        .Width(118)
        .Ink(isNext ? art::kAccent : art::kMuted);
    // The widgets go in from left to right, and the second side mirrors the first around the
    // badge: name, logo, badge, logo, name.
    slot.names[0] = art::Heading(row, "", 28).Fill().RightAligned();
    slot.t[0] = art::Picture(row, "", 46);
    AddResultBadge(row, slot, 1.2f);
    slot.t[1] = art::Picture(row, "", 46);
    slot.names[1] = art::Heading(row, "", 28).Fill();
    slot.outcome = art::Label(row, isNext ? "Next" : "", 17).Width(104).RightAligned().Ink(art::kMuted);
    // Brings the next match into view in a long list. This needs a ScrollView on the list.
    if (isNext) list.Require<engine::ScrollView>().Reveal(row);
    return slot;
}

}  // namespace

Object& AddBracket(Object& parent, const TournamentPool& pool, std::vector<Ref<Object>>& glitter) {
    auto bracket = art::Panel(parent).Named("bracket").AsRow().Gap(0).Pad(14).Justify(engine::Align::Center);
    // Half of all who qualify: four groups of two give 4 fixtures and start at the quarter-finals,
    // while a single group of two gives 1 and goes straight to the final.
    const int openingFixtures = GroupCount(pool) * pool.qualifiersFromGroup / 2;
    const float scale = openingFixtures == 1 ? 2 : openingFixtures == 2 ? 1.4f : 1;
    // The knockout stages follow the groups in the pool, so with four groups the first one is
    // stage 4. The number moves on only for rounds that are built.
    int stage = GroupCount(pool);
    const Round* previous = nullptr;
    for (const Round& round : kRounds) {
        // Added before the skip, so that an entry's position always tells its round. With two
        // opening fixtures, entry 0 stays empty and the semi-finals are still entry 1.
        glitter.emplace_back();
        if (round.fixtures > openingFixtures) continue;
        if (previous) AddConnectors(bracket, round.fixtures);
        glitter.back() = AddRound(bracket, pool, round, previous, stage++, scale);
        previous = &round;
    }
    return bracket;
}

Object& AddMyFixtures(Object& parent, TournamentPool& pool) {
    auto panel = art::Panel(parent).Named("my fixtures").Pad(14).With<UITeamFixtures>();
    auto list = art::ScrollList(panel, "Your side has no fixtures").Gap(6);
    for (const auto& stage : pool.groups) {
        for (const auto& fixture : stage->matches) {
            if (!Involves(*fixture, pool.GetMyTeam()->team->ID)) continue;
            // Group matches are numbered by the rows added so far, so the side's third match is
            // "Match 3" wherever it stands in the group's list.
            const std::string label =
                stage->IsKnockoutRound() ? stage->name : fmt::format("Match {}", panel->matchups.size() + 1);
            // A current match that is already complete gets no mark, so the list may have no next
            // row at all.
            const bool isNext =
                fixture == TournamentData::saveData->GetCurrentMatch() && !fixture->isMatchComplete;
            panel->matchups.emplace_back(AddFixtureRow(list, label, isNext));
        }
    }
    return panel;
}

}  // namespace scenes
