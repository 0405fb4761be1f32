/*
 * Builds the standings of the group stage, one table for each group. The names, logos and figures
 * start blank and are handed to UITeamPointsTable and UITeamGroupTable; ranks, captions and
 * qualifying marks are fixed here. Captions and rows are separate strips, which line up only
 * because they share the same gap, inset and figure widths.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "competitions/overview/group_table.h"
#include "scenes/tournaments/pieces.h"

namespace scenes {
namespace {

constexpr float kCellGap = 6;
constexpr float kRowInset = 10;
/// The width of a column of figures, in a table on its own and in one beside another.
constexpr float kRoomyFigure = 64;
constexpr float kTightFigure = 26;

UITeamPointsTable& AddStanding(engine::Object& table, int rank, bool qualifies, float figureWidth) {
    auto row =
        art::ListRow(table).Fill().MinSize(0, 0).MaxHeight(130).Gap(kCellGap).Pad({kRowInset, 0}).Round(6);
    // The figure width also selects the larger logo and name. An exact comparison is enough, since
    // AddGroupTables passes one of the two constants unchanged.
    const bool isRoomy = figureWidth == kRoomyFigure;
    auto& cells = *row.With<UITeamPointsTable>();
    cells.tintIfPlayerTeam = true;
    cells.tintColor = engine::Color::Hex(0x2F5FD0);
    if (qualifies)
        art::Shape(row, art::kAccent).Floating(engine::kMiddleLeft).Size(4, engine::Share(0.6f)).Round(2);

    art::Heading(row, std::to_string(rank), 24)
        .Width(18)
        .Centered()
        .Ink(qualifies ? art::kAccent : art::kMuted);
    cells.logo = art::Picture(row, "").Size(isRoomy ? 64 : 36, engine::kFill).Margin({0, 5});
    cells.name = art::Heading(row, "", isRoomy ? 32 : 26).Fill();
    // The order has to match the W, L, T captions in AddGroupTable.
    for (auto* count : {&cells.wins, &cells.losses, &cells.ties})
        *count = art::Heading(row, "", 26).Width(figureWidth).Centered().Ink(art::kMuted);
    // Ten wider than the other figures, as is the PTS caption above it.
    cells.points = art::Heading(row, "", 30).Width(figureWidth + 10).Centered();
    return cells;
}

void AddGroupTable(engine::Object& parent, const TournamentPool& pool, int stage, float figureWidth) {
    const Group& group = *pool.groups[stage];
    auto table = art::Panel(parent).Fill().Pad(14).Gap(4).With<UITeamGroupTable>();
    table->groupID = stage;
    auto captions = art::Row(table, kCellGap).Height(40).Pad({kRowInset, 0});
    art::Heading(captions, StageTitle(pool, stage), 30).Fill();
    for (const char* caption : {"W", "L", "T"}) art::Caption(captions, caption).Width(figureWidth).Centered();
    art::Caption(captions, "PTS").Width(figureWidth + 10).Centered();

    // Rows stand for places in the table, not for particular teams. With two sides advancing,
    // ranks 1 and 2 get the mark and rank 3 doesn't.
    for (int rank = 1; rank <= std::ssize(group.teams); ++rank)
        table->teams.emplace_back(AddStanding(table, rank, rank <= group.numberAdvancingTeams, figureWidth));
    art::Caption(table, fmt::format("THE TOP {} GO THROUGH", group.numberAdvancingTeams))
        .Height(26)
        .Pad({kRowInset, 4, 0, 0});
}

}  // namespace

engine::Object& AddGroupTables(engine::Object& parent, TournamentPool& pool) {
    const int groupCount = GroupCount(pool);
    // Two tables abreast at most, so four groups make two rows and a lone group has the full
    // width.
    auto tables = art::Grid(parent, std::min(groupCount, 2), 12).Named("tables");
    // The groups are the first stages of the pool, so stopping at their count leaves out the
    // knockout rounds.
    for (int stage = 0; stage < groupCount; ++stage)
        AddGroupTable(tables, pool, stage, groupCount > 1 ? kTightFigure : kRoomyFigure);
    return tables;
}

}  // namespace scenes
