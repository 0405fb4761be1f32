#pragma once

#include <memory>
#include <vector>

#include "competitions/tournament_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// One row of a group's table.
class UITeamPointsTable : public engine::Component {
public:
    engine::Ref<engine::Text> name, wins, losses, ties, points;
    engine::Ref<engine::Image> logo;
    /// Optional.
    engine::Ref<engine::Image> logo2;
    /// Gives the row's own image `tintColor` when it shows the player's side.
    bool tintIfPlayerTeam = false;
    engine::Color tintColor{1, 0, 0, 1};

    std::shared_ptr<TournamentTeam> team;

    void Set(std::shared_ptr<TournamentTeam> entry, TournamentPool& pool);
};

/// A group's table, filled once from the tournament being played.
class UITeamGroupTable : public engine::Component {
public:
    int groupID = 0;
    /// Top first.
    std::vector<engine::Ref<UITeamPointsTable>> teams;

    void OnStart() override;
};
