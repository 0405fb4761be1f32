#pragma once

#include "engine/scene/object.h"
#include "profile/player_data.h"

/// Hides its object while that kind of competition is being played.
class HideBasedOnTournamentType : public engine::Component {
public:
    PlayerData::TournamentType type = PlayerData::TournamentType::Tournament;

    void OnUpdate() override {
        if (type == PlayerData::currentTournamentType) Self().SetActive(false);
    }
};
