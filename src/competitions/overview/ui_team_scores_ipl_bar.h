#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// One side's bar in a chart of scores. Its own widget grows with the score.
class UITeamScoresIPLBar : public engine::Component {
public:
    float lowestHeight = 263;
    float highestHeight = 617;
    std::vector<engine::Ref<engine::Image>> teamLogo;
    engine::Ref<engine::Text> totalScore;
    engine::Ref<engine::Text> playerCount;

    void SetTeam(int teamID, int score, int count, int maxScore);
};
