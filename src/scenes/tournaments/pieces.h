#pragma once

#include <string>

#include "art/ui/page.h"
#include "competitions/tournament_pool.h"
#include "data/league.h"
#include "frontend/widgets/display_text_data.h"

/// What the tournament screens share.
namespace scenes {

/// The league of the tournament being played. Throws without one, which leaves the player where they were.
const League& CurrentLeague();

/// Opens the league: its saved tournament, or else the choice of a side.
void OpenLeague(const std::string& leagueName);

/// "Group A" for the first group, and a knockout round's own name.
std::string StageTitle(const TournamentPool& pool, int stage);

/// Puts a logo in front of the page's title.
art::Node<engine::Image> AddTitleLogo(const art::Page& page, std::string logo);

/// Lets `keyword` fill the widget as soon as it shows. The caller sets the source.
DisplayTextData& Bind(engine::Object& widget, std::string keyword);

// The overview's pages. Each fills its room, and is laid out for the tournament as it stands.

engine::Object& AddGroupTables(engine::Object& parent, TournamentPool& pool);
/// `glitter` receives the marks of the quarter-finals, semi-finals and final.
engine::Object& AddBracket(engine::Object& parent, const TournamentPool& pool,
                           std::vector<engine::Ref<engine::Object>>& glitter);
engine::Object& AddMyFixtures(engine::Object& parent, TournamentPool& pool);
engine::Object& AddNewsList(engine::Object& parent, TournamentPool& pool);
/// A strip of one story at a time.
void AddNewsTicker(engine::Object& parent);

}  // namespace scenes
