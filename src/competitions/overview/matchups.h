#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/rules/match.h"

// The overview's fixtures. Each list fills itself once from the tournament being played; a slot without a
// fixture keeps the look it was built with. Pairs are the chasing side, then the defending.

/// One fixture: its sides and, once it is over, how it went for the first of them.
class UITeamMatchup : public engine::Component {
public:
    std::array<engine::Ref<engine::Image>, 2> t;
    engine::Ref<engine::Text> vs;
    engine::Ref<engine::Image> bg;
    /// Optional.
    engine::Ref<engine::Text> outcome;
    std::array<engine::Ref<engine::Text>, 2> names;

    void Set(Match& m);
};

/// The fixtures of one stage, once it has been drawn.
class UIGroupKnockoutMatchups : public engine::Component {
public:
    int groupID = 0;
    std::vector<engine::Ref<UITeamMatchup>> matchups;

    void OnStart() override;
};

/// The player's own fixtures, in playing order.
class UITeamFixtures : public engine::Component {
public:
    std::vector<engine::Ref<UITeamMatchup>> matchups;

    void OnStart() override;
};

/// The two sides of the next match.
class UINextMatch : public engine::Component {
public:
    std::array<engine::Ref<engine::Text>, 2> teamName;
    std::array<engine::Ref<engine::Image>, 2> teamLogo;

    void OnStart() override;
};
