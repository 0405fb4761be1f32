#pragma once

#include "match/rules/match.h"

/// The value that goes with a difficulty.
template <class T>
T ByDifficulty(Match::DifficultyMode difficulty, T amateur, T professional, T legend) {
    switch (difficulty) {
        case Match::DifficultyMode::Professional: return professional;
        case Match::DifficultyMode::Legend: return legend;
        default: return amateur;
    }
}
