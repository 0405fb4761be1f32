#pragma once

#include <vector>

#include "competitions/starred_match.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Shows one scenario match: its sides, its story, where it stands and its goals. Every widget is optional.
class UI_StarredMatchDetails : public engine::Component {
public:
    engine::Ref<engine::Image> myTeam, cpuTeam;
    engine::Ref<engine::Text> title, subtitle;
    engine::Ref<engine::Text> myScores, cpuScores, objective, limits, difficulty;
    /// One for each goal.
    std::vector<engine::Ref<engine::Text>> starTexts;
    /// Each shows when its own goal has been met. The stars only count them.
    std::vector<engine::Ref<engine::Image>> goalTicks;
    std::vector<engine::Ref<engine::Image>> starImages;

    /// The situation shown is that of the match in progress when this is the one.
    void Set(const StarredMatch& m);
};

/// The crest of a side; empty for one that the registry does not hold.
std::string CrestOf(const TournamentTeam& side);
/// Shows the first `count` and hides the rest.
void LightStars(const std::vector<engine::Ref<engine::Image>>& stars, int count);
