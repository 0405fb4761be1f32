#pragma once

#include <memory>

#include "competitions/tournament_stub.h"
#include "engine/scene/component.h"

/// Moves the saved tournament on to the player's next fixture whenever its overview opens: settles the
/// computer's fixtures before it, draws the knockout rounds and, once the final is over, opens Champions or
/// Defeat.
class SetTeamsFromTournament : public engine::Component {
public:
    /// This scene's own copy of the league's pool. Left empty, it is made for the league that was picked.
    std::shared_ptr<TournamentStub> stub;

    /// Starts the stub's pool as the saved tournament.
    void Trigger() override;
    /// Gives the current fixture to the chasing side.
    void WinMatch();

    void OnCreate() override;
    void OnStart() override;
};
