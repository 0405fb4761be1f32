#pragma once

#include <functional>

#include "competitions/scenarios/ui_starred_match_details.h"
#include "competitions/sequence_matches_data.h"
#include "engine/base/event.h"

/// One match in the row of a series screen.
class UI_Subcontinent_MatchCircle : public engine::Component {
public:
    engine::Ref<engine::Text> title, subtitle;
    engine::Ref<engine::Image> teamSprite, otherTeamSprite;
    /// The lit stars.
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Image> padlock;
    engine::Ref<engine::Text> needStars;
    engine::Ref<UI_StarredMatchDetails> matchDetails;
    /// Asks the player whether the match under way may be given up, and calls `drop` on a yes.
    std::function<void(const StarredMatch& underWay, std::function<void()> drop)> askToDrop;
    /// With the match's index, once the detail panel shows it.
    engine::Event<int> onShown;

    int index = 0;

    void SetMatch(int matchIndex, const StarredMatch& m, int starsEarned);
    /// Makes this the match in progress and shows it. Going on to play it is another button's business.
    void StartMatch();

private:
    void Choose();
};

/// The row of a series' matches.
class UI_Subcontinent_MatchList : public engine::Component {
public:
    /// A hidden child of the list.
    engine::Ref<UI_Subcontinent_MatchCircle> nodeTemplate;

    /// One for each match, named "match_0" and so on.
    std::vector<engine::Ref<UI_Subcontinent_MatchCircle>> nodes;

    void Populate(const SequenceMatchesData& data);
};
