#pragma once

#include <string>

#include "competitions/save_match_data_to_tournament.h"
#include "engine/ui/text.h"
#include "profile/player_data.h"

/// Opens the result screen: has the match stored, then says how it ended.
class MatchOutcomeDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> textOutcome;
    engine::Ref<SaveMatchDataToTournament> saveMatch;

    static std::string ResultLine(const Match& match, PlayerData::TournamentType kind);

    void OnStart() override;
};
