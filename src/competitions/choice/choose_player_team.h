#pragma once

#include <memory>
#include <vector>

#include "competitions/tournament_stub.h"
#include "data/team.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

class GoToTournamentOverview;
class ScrollTeamSelect;
class UI_CharacterDesign;

/// Opens a league: returns to its saved tournament, or builds a new one and lets the player pick a side for
/// it. Nothing is saved until `Trigger`.
class ChoosePlayerTeam : public engine::Component {
public:
    /// Left empty, it is that of the league that was picked. Once the screen has opened it holds the
    /// tournament being set up, which is a copy of the authored one.
    std::shared_ptr<TournamentStub> stub;
    engine::Ref<GoToTournamentOverview> goTo;
    /// Optional. Shown only for a side that the player owns and has picked.
    engine::Ref<engine::Object> continueButton;
    /// Optional.
    engine::Ref<UI_CharacterDesign> characterDesign;

    int teamIndex = -1;
    bool hasLoaded = false;

    /// The side on show; null when the screen has none to offer. Until the player picks one it is the
    /// league's first, and `continueButton` stays hidden.
    std::shared_ptr<Team> GetChosenTeam() const;
    bool HasPicked() const { return hasPicked_; }
    void IncreaseIndex(int amount) { SetTeam(teamIndex + amount); }
    /// By its place in the league, counted round and round.
    void SetTeam(int index);
    /// By its id. One that is not in the league leaves the side on show.
    void SetIndex(int teamID);

    /// Starts and saves the tournament with the side on show, if the player owns it.
    void Trigger() override;
    void OnCreate() override;

private:
    void BuildTournament();
    void DressPreview() const;

    std::vector<std::shared_ptr<Team>> pool_;
    bool hasPicked_ = false;
};

/// Fills the choice screen's list and logo from the league that was picked.
class TournamentChooseSetup : public engine::Component {
public:
    engine::Ref<engine::Image> modeImage;
    engine::Ref<ScrollTeamSelect> teamSelect;

    void OnCreate() override;
};
