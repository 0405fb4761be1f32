#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/rules/match.h"
#include "match/setup/set_teams_for_match.h"

class SetPlayerStatsCard;

/// The texts of one row of the batting order. Any may be left out.
class SquadSelectPlayer : public engine::Component {
public:
    engine::Ref<engine::Text> fullNameText, nameText, ovrText, ovrBowlText, RHBText;

    void SetPlayer(const Cricketer& cricketer);
};

/// The batting order: child i shows squad entry i. Picking two rows and swapping changes the order, and with
/// it who is in the first eleven.
class SquadSelectionButtonsList : public engine::Component {
public:
    engine::Ref<SetTeamsForMatch> teams;
    /// Which side is listed.
    Match::MatchOutcome whichOne = Match::MatchOutcome::Chasing;
    engine::Ref<engine::Object> swapButton;

    // Optional.
    engine::Ref<SetPlayerStatsCard> statsCard1, statsCard2;
    engine::Ref<engine::Text> battingOverallText, bowlingOverallText, expectedTargetText;

    /// Without this, rows rest in the colours they were built with and a picked one fades.
    bool useCustomColors = false;
    engine::Color custom_Clicked, custom_UnClicked, custom_Subs;

    int chosenSwapSpot1 = 0;
    int chosenSwapSpot2 = 1;

    /// Picks go to the first and the second spot in turn.
    void ChooseSwapPlayer(int index);
    void Swap();
    void SetExpectedTarget();

    void OnStart() override { Run(FillWhenLoaded()); }

private:
    engine::Routine FillWhenLoaded();
    std::shared_ptr<TournamentTeam> ListedSide() const;
    void SetNames();
    void ShowCard(const engine::Ref<SetPlayerStatsCard>& card, int index) const;
    void WriteBack(const std::shared_ptr<TournamentTeam>& side) const;
    engine::Color& RowColor(int row) const;
    engine::Color RestingColor(int row) const;

    bool swapReady_ = false;
    engine::Color defaultButtonColor_FirstXI_, defaultButtonColor_Subs_;
};
