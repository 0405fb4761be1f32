#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/rules/match.h"

/// What the match's pickers and the tournament's have in common.
namespace pickers {

inline constexpr char kOversKey[] = "nextmatchovers";
inline constexpr char kDifficultyKey[] = "nextmatchdifficulty";

bool IsOversOption(int overs);
/// 10, 20, 30 and round again; 10 after any other number.
int NextOvers(int overs);
Match::DifficultyMode NextDifficulty(Match::DifficultyMode difficulty);

/// The player's last choice, which starts as Amateur.
Match::DifficultyMode StoredDifficulty();
void StoreDifficulty(Match::DifficultyMode difficulty);

/// Writes its name, if there is a text, and lights one, two or three stars.
void ShowDifficulty(Match::DifficultyMode difficulty, const engine::Ref<engine::Text>& text,
                    const std::vector<engine::Ref<engine::Image>>& stars);

}  // namespace pickers
