#pragma once

#include <memory>
#include <vector>

#include "data/league.h"
#include "engine/scene/object.h"

class SetTeamsChange;

/// Says which side a tile stands for.
class TeamChooseDisplay : public engine::Component {
public:
    std::shared_ptr<Team> team;
};

/// Makes a tile named "team_<id>" for each side of a league.
class ScrollTeamSelect : public engine::Component {
public:
    engine::Ref<TeamChooseDisplay> prototype;
    engine::Ref<engine::Object> parent;

    void SetTeams(const League* league);
};

/// What a tile does when it is pressed.
class ChooseTeamCarousel : public engine::Component {
public:
    engine::Ref<SetTeamsChange> setTeamsChange;
    engine::Ref<TeamChooseDisplay> teamBlock;

    void ClickedTeam();
    void TryUnlockTeam();
    /// Picks a side that the player owns, and offers any other for sale.
    void Trigger() override;
};

/// Gives a tile one of `options` by lot.
class ChooseRandomTeam : public engine::Component {
public:
    engine::Ref<TeamChooseDisplay> teamChoose;
    std::vector<std::shared_ptr<Team>> options;

    void OnStart() override;
};

/// A mark that shows only while a side is locked or, without `keepActiveIfLocked`, only while it is owned.
class DisableLockedTeams : public engine::Component {
public:
    int teamID = 0;
    bool keepActiveIfLocked = true;
    /// Optional. Its side goes before `teamID`.
    engine::Ref<TeamChooseDisplay> displayTeam;

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};
