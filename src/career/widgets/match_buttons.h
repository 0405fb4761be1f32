#pragma once

#include <functional>
#include <vector>

#include "career/campaign_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/widgets/ui_button.h"

/// A destination on the career's home screen.
class UI_MapNodeButton : public engine::Button {
public:
    engine::Ref<engine::Text> txtHeading, txtDescription;
    engine::Ref<engine::Image> progressBar;

    /// Without `progress` it has no bar.
    void Set(std::string text, std::string desc, std::function<void()> action,
             std::optional<float> progress = {});
};

namespace QN {

/// One match of a season.
class UI_MatchGridButton : public UI_Button {
public:
    /// One for each line of the button's text; a line whose entry is empty is not shown.
    std::vector<engine::Ref<engine::Text>> txtText;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Object> rewards, completed, locked, replayable, upNext, rewardGold, rewardToken;
    engine::Ref<engine::Text> goldAmount, tokenAmount;

    void Setup(const CampaignMatch& cm, std::string_view text, int matchNumber, bool isPlayable,
               bool hasCompleted);
};

class UI_DailyChallengeMatchButton : public UI_Button {
public:
    engine::Ref<engine::Text> txtText, txtOverall, txtGold, txtTickets;

    void Setup(const CampaignMatch& cm, std::string text);
};

}  // namespace QN
