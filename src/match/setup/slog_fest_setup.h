#pragma once

#include <memory>
#include <vector>

#include "data/cricketer.h"
#include "engine/ui/button.h"

class SetPlayerStatsCard;

/// Picks single batters by buttons named after their player numbers, such as "batter_12".
class SlogFestSetup : public engine::Component {
public:
    std::vector<engine::Ref<SetPlayerStatsCard>> batterCards;
    std::vector<std::shared_ptr<Cricketer>> batters;

    void GetBatterFromButtonName(const engine::Button& button);
    /// Puts the batter last picked at `index`, or at the end of a shorter list.
    void SetBatter(size_t index);

private:
    std::shared_ptr<Cricketer> chosenBatter_;
};
