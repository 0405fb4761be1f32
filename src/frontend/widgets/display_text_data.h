#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

class ChoosePlayerTeam;
class MatchReferee;
class SaveMatchDataToTournament;
class SetTeamsForMatch;
class Team;
class TeamChooseDisplay;
struct Match;
struct TeamInfo;
struct TournamentPool;
struct TournamentStub;
struct TournamentTeam;

/// Fills its object's text, picture, kit or colour with what a keyword picks from a team, match or
/// tournament. It tries from its fifth frame on, until the source is ready.
class DisplayTextData : public engine::Component {
public:
    /// One of display_keywords.h, or "teamlogo", "teamkit" or "kitnumber". A source with two sides wants
    /// "chasing_" or "defending_" in front; a tournament offers "myteam_", "tournamentMyTeam_" and
    /// "winners_".
    std::string objectName;

    // The sources. The first that is set decides.
    std::shared_ptr<Team> team;
    engine::Ref<SetTeamsForMatch> setTeamsForMatch;
    std::shared_ptr<const TournamentStub> tournamentStub;
    /// A saved tournament's name, or "CURRENTTOURNAMENT".
    std::string tournamentSaveDataName;
    engine::Ref<ChoosePlayerTeam> choosePlayerTeam;
    engine::Ref<SaveMatchDataToTournament> postMatchStats;
    engine::Ref<TeamChooseDisplay> teamChooseDisplay;
    engine::Ref<MatchReferee> matchReferee;

    bool disableAfterLoadOnce = true;
    /// Prints whenever it is enabled, and at no other time.
    bool onEnableInstead = false;

    void Print();
    void Print(const std::string& s);

    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Nothing unless the keyword starts with `prefix` and there is such an entry.
    void PrintEntry(std::string_view prefix, const TournamentTeam* entry);
    void PrintTeam(std::string_view keyword, const TeamInfo& info);
    void PrintMatch(std::string_view keyword, const Match& match);
    void PrintTournament(TournamentPool& pool);
    void PrintSavedTournaments();

    int waitFrames_ = 3;
    bool hasDisplayed_ = false;
};
