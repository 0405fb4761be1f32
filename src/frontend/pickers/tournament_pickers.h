#pragma once

#include "competitions/choice/choose_player_team.h"
#include "frontend/pickers/picker_rules.h"

/// Chooses the overs of the tournament that is being set up.
class SetTournamentOvers : public engine::Component {
public:
    engine::Ref<engine::Text> textDisplay;
    engine::Ref<ChoosePlayerTeam> tournamentSetup;

    void Toggle();
    void Display();

    void OnStart() override { Display(); }
};

/// Chooses the difficulty that every match of the tournament being set up will have.
class SetTournamentDifficulty : public engine::Component {
public:
    engine::Ref<engine::Text> textDisplay;
    std::vector<engine::Ref<engine::Image>> starsDisplay;
    engine::Ref<ChoosePlayerTeam> tournamentSetup;

    void Toggle();
    void Choose(Match::DifficultyMode mode);
    /// Anything but 0, 1 and 2 keeps the difficulty.
    void Choose(int mode);
    void Display();

    void OnStart() override { Display(); }
};
