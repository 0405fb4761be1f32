#pragma once

#include <array>
#include <memory>
#include <vector>

#include "competitions/tournament_team.h"
#include "data/team.h"
#include "engine/scene/component.h"

/// Finds the two sides of the match that is being set up, in whichever competition prepared it.
class SetTeamsForMatch : public engine::Component {
public:
    /// Offered when no tournament drives the screen.
    std::vector<std::shared_ptr<Team>> importPool;
    /// Takes `importPool` or the career's sides even when a tournament or a prepared match exists.
    bool setTeamsOurselves = false;

    /// What the side buttons cycle through.
    std::vector<std::shared_ptr<TournamentTeam>> pool;
    std::shared_ptr<TournamentTeam> chasing, defending;
    /// In `pool`: the chasing side, then the defending.
    std::array<int, 2> teamIndex{0, 1};
    bool hasLoaded = false;

    void TrySetup();
    /// Moves one side through the pool, skipping the other.
    void IncreaseIndex(bool isChase, int amount);
    void ToggleIndex_Chasing() { IncreaseIndex(true, 1); }
    void ToggleIndex_Defending() { IncreaseIndex(false, 1); }

    /// Brings `MatchData::match` in line with its competition, for play.
    void Trigger() override;
    void OnStart() override { Run(SetUpWhenReady()); }

private:
    engine::Routine SetUpWhenReady();
    void ChooseForTournament();
    void ChooseFromTrialPool();
    void ChooseFromFixture();
    void LoadTeam(bool isChase, int index);
};
