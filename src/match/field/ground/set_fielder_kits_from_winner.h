#pragma once

#include "competitions/current_tournament.h"
#include "match/field/fielding/pick_closest_fielder.h"

/// Puts the champions' names and numbers on the figures' shirts. For a scene that follows a final.
class SetFielderKitsFromWinner : public engine::Component {
public:
    engine::Ref<PickClosestFielder> captain;

    void OnStart() override {
        const TournamentPool* pool = CurrentTournament();
        if (pool && pool->tournamentWinner) captain->SetKitNamesFromTeam(pool->tournamentWinner->team->ID);
    }
};
