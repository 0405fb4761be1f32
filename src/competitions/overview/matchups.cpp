/*
 * Fills the overview's fixture slots when their lists start. Three kinds of list choose what to
 * show, by stage, by the player's side or by the next match, and the first two leave the drawing
 * to `UITeamMatchup::Set`. With no tournament they all return before touching a slot.
 */
#include "competitions/overview/matchups.h"

#include "competitions/current_tournament.h"

namespace {

// Seen from the chasing side: red when the defending side won, and the last colour for whatever is
// neither that nor a tie.
engine::Color ColorOf(Match::MatchOutcome outcome) {
    using engine::Color;
    if (outcome == Match::MatchOutcome::Defending) return Color::Bytes(255, 0, 0, 112);
    return outcome == Match::MatchOutcome::Tie ? Color::Bytes(106, 183, 116, 87)
                                               : Color::Bytes(19, 255, 0, 87);
}

}  // namespace

void UITeamMatchup::Set(Match& m) {
    // The result is written for a finished match alone, while the crests and names below are
    // filled in either way.
    if (m.isMatchComplete) {
        vs->text = m.ToStringOutcome();
        bg->color = ColorOf(m.outcome);
        if (outcome) outcome->text = m.ToStringPost();
    }
    for (const int side : {0, 1}) {
        const TournamentTeam& entry = *(side == 0 ? m.chasing : m.defending);
        t[side]->picture = LogoOf(entry);
        if (names[side]) names[side]->text = entry.ToString();
    }
}

void UIGroupKnockoutMatchups::OnStart() {
    const TournamentPool* pool = CurrentTournament();
    if (!pool || !nrbf::IsIndex(groupID, pool->groups)) return;
    const auto& fixtures = pool->groups[groupID]->matches;
    for (size_t i = 0; i < fixtures.size() && i < matchups.size(); ++i) matchups[i]->Set(*fixtures[i]);
}

void UITeamFixtures::OnStart() {
    TournamentPool* pool = CurrentTournament();
    if (!pool) return;
    auto slot = matchups.begin();
    for (const auto& stage : pool->groups) {
        for (const auto& fixture : stage->matches) {
            // The slot moves on only for the player's matches, so they fill the list without gaps.
            // Once the slots run out, further fixtures are passed over.
            if (slot != matchups.end() && Involves(*fixture, pool->GetMyTeam()->team->ID))
                (*slot++)->Set(*fixture);
        }
    }
}

void UINextMatch::OnStart() {
    if (!CurrentTournament()) return;
    const auto sides = TournamentData::saveData->GetMatchTeams();
    for (const int side : {0, 1}) {
        teamName[side]->text = sides.at(side)->ToString();
        teamLogo[side]->picture = LogoOf(*sides.at(side));
    }
}
