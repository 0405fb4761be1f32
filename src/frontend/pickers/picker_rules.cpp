/*
 * Holds the cycling, storing and star display that the match and tournament pickers share. Overs
 * move through a short list of options, and difficulties through the numbers 0 to 2.
 */
#include "frontend/pickers/picker_rules.h"

#include <algorithm>
#include <array>

#include "platform/preferences.h"

namespace pickers {
namespace {

using Difficulty = Match::DifficultyMode;

constexpr std::array kOversOptions{10, 20, 30};
constexpr int kDifficulties = 3;

}  // namespace

bool IsOversOption(int overs) {
    return std::ranges::count(kOversOptions, overs) > 0;
}

int NextOvers(int overs) {
    // Both cases must leave here: the last option has no successor, and an unlisted number would
    // make find return the end, which cannot be stepped past.
    if (!IsOversOption(overs) || overs == kOversOptions.back()) return kOversOptions.front();
    return *std::next(std::ranges::find(kOversOptions, overs));
}

Difficulty NextDifficulty(Difficulty difficulty) {
    // The remainder wraps the last difficulty to the first: (2 + 1) % 3 = 0.
    return static_cast<Difficulty>((static_cast<int>(difficulty) + 1) % kDifficulties);
}

Difficulty StoredDifficulty() {
    auto stored = static_cast<Difficulty>(platform::Prefs().GetInt(kDifficultyKey));
    if (!IsKnown(stored)) stored = Difficulty::Amateur;
    // Writing the value back replaces an unknown stored number, so later readers find a valid one.
    StoreDifficulty(stored);
    return stored;
}

void StoreDifficulty(Difficulty difficulty) {
    platform::Prefs().SetInt(kDifficultyKey, static_cast<int>(difficulty));
}

void ShowDifficulty(Difficulty difficulty, const engine::Ref<engine::Text>& text,
                    const std::vector<engine::Ref<engine::Image>>& stars) {
    constexpr float kUnlitAlpha = 0.2f;
    if (text) text->text = ToString(difficulty);
    // The loop indexes three stars, so a shorter list is left alone.
    if (stars.size() < kDifficulties) return;
    // Difficulty 1 lights stars 0 and 1 and fades star 2 to 0.2.
    for (int i = 0; i < kDifficulties; ++i)
        stars[i]->color.a = i <= static_cast<int>(difficulty) ? 1 : kUnlitAlpha;
}

}  // namespace pickers
