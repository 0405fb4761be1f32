#pragma once

#include <functional>
#include <vector>

#include "data/team.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QN {
class Campaign;
}

/// A team's crest, name, ratings and stars. Every part is optional.
class UI_TeamInfo : public engine::Component {
public:
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Text> txtName, overall, ovrBat, ovrBowl;
    std::vector<engine::Ref<engine::Image>> stars;

    static int LitStars(int ovr);

    void Setup(const Team& team);
    void ChangeOveralls(int ovr, int bat, int bowl);
};

/// The career team with its ratings in two digits. Every part is optional.
class UI_CampaignTeamDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> txtName, txtOverall, txtOvrBat, txtOvrBowl;
    engine::Ref<engine::Image> sprLogo;

    void Set(const QN::Campaign& campaign);
};

namespace QN {

/// A club that a career can start with.
class UI_ButtonTeamSelect : public engine::Button {
public:
    engine::Ref<engine::Text> txtTeamName;
    engine::Ref<engine::Image> imgTeam;
    int teamID = 0;

    void Setup(const Team& team, std::function<void(int)> teamSelect = {});
};

}  // namespace QN
