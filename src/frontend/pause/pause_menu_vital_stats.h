#pragma once

#include "competitions/scenarios/ui_starred_match_details.h"
#include "competitions/sequence_matches_data.h"
#include "engine/scene/object.h"

/// Shows a scenario's star goals in the pause menu.
class PauseMenu_VitalStats : public engine::Component {
public:
    /// Hidden in any other kind of match.
    engine::Ref<UI_StarredMatchDetails> det;

    void OnCreate() override {
        const StarredMatch* scenario = SeqData::PlayedScenario();
        det->Self().SetActive(scenario != nullptr);
        if (scenario) det->Set(*scenario);
    }
};
