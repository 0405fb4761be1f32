/*
 * Carries the saved tournament from one of the player's fixtures to the next. OnCreate runs
 * LoopThrough on the saved data: AdvanceToMyFixture plays out the computer's matches and, once no
 * fixture of the player's is left, the save draws the next round and the search starts again.
 * OnStart then copies the outcome into the scene's stub, so it relies on OnCreate having run
 * first. Trigger goes the other way and makes the stub's pool the saved tournament. Both meet in
 * TournamentData::saveData, and the fixture to play is handed on through MatchData::match.
 */
#include "competitions/set_teams_from_tournament.h"

#include "competitions/current_tournament.h"
#include "data/debug.h"
#include "data/master_list.h"
#include "engine/scene/scene.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace {

/// Settles the computer's fixtures up to the player's next one, and hands that over. False when none is left.
bool AdvanceToMyFixture(TournamentSaveData& save) {
    const int myId = save.GetMyTeam()->team->ID;
    const auto& stages = save.tournament->groups;
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        for (int index = 0; index < std::ssize(stages[stage]->matches); ++index) {
            const auto& fixture = stages[stage]->matches[index];
            // Skipping finished fixtures lets each call start from the first stage again: with
            // match 0 complete, 1 between other sides and 2 the player's, 1 is autoplayed and
            // currentMatch stops at 2.
            if (fixture->isMatchComplete) continue;
            save.currentGroup = stage;
            save.currentMatch = index;
            if (!Involves(*fixture, myId)) {
                fixture->AutoplayMatch();
                continue;
            }
            // The player's side is put in to chase, so the chasing win that WinMatch records is
            // the player's.
            if (fixture->defending->team->ID == myId) fixture->chasing.swap(fixture->defending);
            MatchData::match = fixture;
            SaveLoad::Save();
            return true;
        }
    }
    return false;
}

void OpenEnding(TournamentPool& pool) {
    if (!pool.tournamentWinner || pool.groups.back()->name != "Final" || pool.tournamentComplete) return;
    const TeamInfo& winner = *pool.tournamentWinner->team;
    if (!winner.name.empty())
        engine::Scenes::Load(winner.ID == pool.GetMyTeam()->team->ID ? "Champions" : "Defeat");
}

void LoopThrough(TournamentSaveData& save) {
    TournamentPool& pool = *save.tournament;
    while (!AdvanceToMyFixture(save)) {
        const size_t stagesBefore = pool.groups.size();
        const bool wasInKnockouts = pool.inKnockoutStages;
        if (save.ProcessKnockoutStages()) return OpenEnding(pool);
        // When a knockout stage yields no further round, another pass would only meet the same
        // finished fixtures, so the loop must end here.
        if (wasInKnockouts && pool.groups.size() == stagesBefore)
            return Debug::LogError("The qualifiers of " + pool.name + " lead to no final");
        // The overview is rebuilt with the new round, unless the ending takes its place.
        engine::Scenes::Reload();
    }
}

}  // namespace

void SetTeamsFromTournament::OnCreate() {
    if (!stub && !OnClickGoScene::parameter.empty()) {
        const League* league = MasterList::masterList->GetLeagueFromName(OnClickGoScene::parameter);
        if (!league) return;
        stub = std::make_shared<TournamentStub>(league->pool->NewPool());
    }
    if (CurrentTournament() && TournamentData::saveData->hasSetData) LoopThrough(*TournamentData::saveData);
}

void SetTeamsFromTournament::OnStart() {
    TournamentPool* saved = CurrentTournament();
    if (!stub || !saved || !TournamentData::saveData->hasSetData || stub->pool->name != saved->name) return;
    TournamentPool& pool = *stub->pool;
    // Deletion goes by this id, and an authored pool's 0 is the World Championship's.
    pool.ID = saved->ID;
    // This copies the list only; the Group objects stay shared with the saved tournament.
    pool.groups = saved->groups;
    pool.chooseTeamsFromNextMatchOnly = saved->chooseTeamsFromNextMatchOnly;
    pool.matchesAgainstEachTeamInGroup = saved->matchesAgainstEachTeamInGroup;
    pool.myTeam = saved->GetMyTeam()->team;
    pool.qualifiersFromGroup = saved->qualifiersFromGroup;
}

void SetTeamsFromTournament::Trigger() {
    const auto save = TournamentData::saveData;
    save->SetData(stub->pool);
    LoopThrough(*save);
    PlayerData::AddTournamentToSave(save);
    // LoopThrough may have saved already, but that was before the tournament was added to the
    // player's data.
    SaveLoad::Save();
}

void SetTeamsFromTournament::WinMatch() {
    const auto fixture = TournamentData::saveData->GetCurrentMatch();
    fixture->outcome = Match::MatchOutcome::Chasing;
    fixture->isMatchStarted = true;
    fixture->FinishMatch();
}
