/*
 * Shows one page of the overview at a time and lights the marker of the current knockout round. At
 * start the tournament's stage picks the page, and the name of its last group picks the marker.
 * Without a tournament nothing is switched.
 */
#include "competitions/overview/ui_tournament_screen.h"

#include "competitions/current_tournament.h"

namespace {

// Gives an index into `knockOutGlitter`; a name not listed here counts as the first round.
int GlitterOf(const Group& round) {
    if (round.name == "Final") return 2;
    return round.name == "Semi-finals" ? 1 : 0;
}

}  // namespace

void UITournamentScreen::ToggleScreen(int screenID) {
    const engine::Ref<engine::Object> pages[] = {GroupTables, KnockoutTables, MyTeam, HighScores};
    if (screenID < 0 || screenID >= std::ssize(pages)) return;
    for (int i = 0; i < std::ssize(pages); ++i) {
        if (pages[i]) pages[i]->SetActive(i == screenID);
    }
}

void UITournamentScreen::OnStart() {
    const TournamentPool* pool = CurrentTournament();
    if (!pool) return;
    if (enableDisableEnable) ToggleScreen(pool->inKnockoutStages ? 1 : 0);
    // Before the knockouts this is -1, which equals no index, so the loop puts out every marker.
    const int lit = pool->inKnockoutStages ? GlitterOf(*pool->groups.back()) : -1;
    for (int i = 0; i < std::ssize(knockOutGlitter); ++i) {
        if (knockOutGlitter[i]) knockOutGlitter[i]->SetActive(i == lit);
    }
}
