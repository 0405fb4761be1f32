#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/match_buttons.h"
#include "engine/ui/scroll_view.h"

namespace QN {

/// The matches of one season. Opened with whether the player comes from a match's result.
class Menu_Campaign : public MenuGroup {
public:
    engine::Ref<engine::Text> txtSeasonName, txtSeasonProgress;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::ScrollView> gridMatches;
    /// A hidden child of the grid.
    engine::Ref<UI_MatchGridButton> prototypeMatchButton;
    engine::Ref<engine::Button> btnPrevSeason, btnNextSeason, btnPlayNext;

    void Open(const Parameters& parameters) override;
    void Focus() override;
    void SetupSeason(int seasonIndex);

private:
    bool comingFromResults_ = false;
    int currentSeason_ = 0;
};

/// Celebrates a finished season.
class Menu_SeasonComplete : public MenuGroup {
public:
    engine::Ref<engine::Button> btnContinue;
    /// Played by `Trigger`.
    engine::Ref<engine::Component> animationCelebration;

    void Open(const Parameters& parameters) override;
};

}  // namespace QN
