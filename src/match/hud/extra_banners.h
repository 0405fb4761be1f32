#pragma once

#include "match/hud/summary_bar_object.h"
#include "match/rules/match_referee.h"

/// The banners that the referee does not call for: a dot ball, the instant of a wicket, and the result.
class ExtraBanners : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    engine::Ref<SummaryBarObject> dot;
    /// Line: how he was out.
    engine::Ref<SummaryBarObject> wicket;
    /// Each has one line: the margin.
    engine::Ref<SummaryBarObject> won, tied, lost;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Announce(const BallData& ball);
    void AnnounceResult();
    void TakeDown();

    bool hasAnnouncedResult_ = false;
};
