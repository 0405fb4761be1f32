#pragma once

#include "frontend/pickers/picker_rules.h"

/// Chooses the overs of `MatchData::match`. A match that has begun keeps its own.
class SetMatchOvers : public engine::Component {
public:
    engine::Ref<engine::Text> textDisplay;
    bool useTournamentOversInstead = false;

    void Toggle();
    void Display();

    void OnStart() override;

private:
    void TakeCompetitionOvers();
};

/// Chooses the difficulty of `MatchData::match`. A match that has begun keeps its own.
class SetMatchDifficulty : public engine::Component {
public:
    engine::Ref<engine::Text> textDisplay;
    std::vector<engine::Ref<engine::Image>> starsDisplay;
    bool useTournamentDifficultyInstead = false;

    void Toggle();
    void Choose(Match::DifficultyMode mode);
    /// Anything but 1 and 2 is Amateur.
    void Choose(int mode);
    void Display();

    void OnStart() override { Display(); }

private:
    void Decide();
};
