#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "match/rules/match.h"

class ScorecardListBatting;

/// Stores the finished match into its tournament or series, pays its credits and saves the profile.
class SaveMatchDataToTournament : public engine::Component {
public:
    engine::Ref<ScorecardListBatting> scorecard;

    /// The match as its competition now holds it.
    std::shared_ptr<Match> finishedMatch;
    bool hasBeenTriggered = false;

    void Trigger() override;

private:
    void StoreInTournament();
    void StoreInSeries();
};
