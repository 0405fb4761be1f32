/*
 * Tracks which fixture of a tournament is current and keeps it in step with MatchData::match.
 * SetData installs the pool and points at its first fixture, ProcessKnockoutStages moves the
 * position to the newest stage, and MatchFinished brings a played result back into the pool. Apart
 * from GetCurrentMatch and MatchFinished, the methods that read the tournament expect one to be
 * set.
 */
#include "competitions/tournament_save_data.h"

#include "engine/base/strings.h"

void TournamentSaveData::SetData(std::shared_ptr<TournamentPool> pool) {
    tournament = std::move(pool);
    currentGroup = 0;
    currentMatch = 0;
    tournament->SetMyTeam(chosenTeam);
    // This needs the tournament and the zeroed position from above; a pool without a fixture in
    // its first group makes the lookup throw.
    MatchData::match = GetCurrentMatch();
    hasSetData = true;
}

std::shared_ptr<Match> TournamentSaveData::GetCurrentMatch() const {
    return tournament ? tournament->GetMatch(currentGroup, currentMatch) : nullptr;
}

const std::vector<std::shared_ptr<TournamentTeam>>& TournamentSaveData::GetCurrentTeamsGroup() const {
    return tournament->groups.at(currentGroup)->teams;
}

std::vector<std::shared_ptr<TournamentTeam>> TournamentSaveData::GetMatchTeams() const {
    if (!tournament->chooseTeamsFromNextMatchOnly) return GetCurrentTeamsGroup();
    const auto fixture = GetCurrentMatch();
    return {fixture->chasing, fixture->defending};
}

bool TournamentSaveData::ProcessKnockoutStages() {
    const auto [group, match] = tournament->ProcessKnockoutStage();
    currentGroup = group;
    currentMatch = match;
    const Group& stage = *tournament->groups.at(currentGroup);
    // A final that was just drawn matches by name but is not complete yet. Once it has been played
    // no stage follows it, so the next call finds it again and returns true.
    return engine::Contains(stage.name, "Final") && stage.matches.at(0)->isMatchComplete;
}

void TournamentSaveData::MatchFinished() {
    const auto played = MatchData::match;
    if (!tournament || !played) return;
    // After a reload of the profile the fixture is no longer the object that was played.
    const auto fixture = GetCurrentMatch();
    fixture->winBy = played->winBy;
    fixture->outcome = played->outcome;
    fixture->chasingStats = played->chasingStats;
    fixture->defendingStats = played->defendingStats;
    // This comes after the copying so that the fixture is finished with the played outcome and
    // cards.
    fixture->FinishMatch();
}

void TournamentSaveData::Validate() const {
    nrbf::Require(tournament != nullptr, "A saved tournament is empty");
    nrbf::Require(nrbf::IsIndex(currentGroup, tournament->groups) &&
                      nrbf::IsIndex(currentMatch, tournament->groups[currentGroup]->matches),
                  "The current fixture is not in the tournament");
    const auto fixture = GetCurrentMatch();
    // A fixture that has not started, or is already complete, may lack its cards; one to be
    // resumed needs both.
    const bool resumes = fixture->isMatchStarted && !fixture->isMatchComplete;
    nrbf::Require(!resumes || (fixture->chasingStats && fixture->defendingStats),
                  "The match in progress lacks a card");
}
