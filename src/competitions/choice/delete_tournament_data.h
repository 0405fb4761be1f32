#pragma once

#include <string>

#include "competitions/set_teams_from_tournament.h"
#include "frontend/settings/settings_options.h"

/// Deletes saved competitions. Each operation saves the profile.
class DeleteTournamentData : public engine::Component {
public:
    /// Left empty, it is the scene's first.
    engine::Ref<SetTeamsFromTournament> tournament;

    /// Deletes the tournament that the scene shows.
    void Trigger() override;
    void DeleteAll() { SettingsOptions::sDeleteAllTournaments(); }
    void DeleteTournament(int id) { SettingsOptions::sDeleteTournament(id); }
    void DeleteSequence(const std::string& id) { SettingsOptions::sDeleteSequence(id); }

    void OnEnable() override;
};
