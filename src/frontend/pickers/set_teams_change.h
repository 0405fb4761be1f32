#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ChoosePlayerTeam;
class Kestbar;
class SetTeamsForMatch;

/// Steps through the sides on offer, for a match or for a tournament, and sells the locked ones.
class SetTeamsChange : public engine::Component {
public:
    /// One of the two.
    engine::Ref<SetTeamsForMatch> teams;
    engine::Ref<ChoosePlayerTeam> choosePlayerTeam;
    bool isChasingTeam = true;

    engine::Ref<engine::Object> OverlayBuyTeam;
    engine::Ref<engine::Text> overlayTeamCost;
    engine::Ref<engine::Text> overlayTeamHeading;
    engine::Ref<engine::Image> overlayTeamImage;
    engine::Ref<engine::Text> overlayPlayerCash;
    engine::Ref<Kestbar> dialogBox;

    /// Shows the next side.
    void Trigger() override;
    void SetChosenTeam(int ID);

    /// Shows the side and asks whether to buy it.
    void TryUnlockTeam(int ID);
    void CompleteUnlockTeam();
    /// Goes back to the side that was on show before.
    void CancelUnlockTeam();

private:
    int oldTeamIndex_ = -1;
    int unlockTeamID_ = -1;
};
