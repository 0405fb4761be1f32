#pragma once

#include "art/figures/footwork.h"
#include "match/rules/match_referee.h"

/// What the figures do that decides nothing: the backlift, the umpire's signals, the bowler's joy, and the
/// striker leaving the crease to whoever walks in his place.
class FigureCues : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    engine::Ref<art::Figure> bowler, umpire;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void CueStriker();
    void LetterBowler();
    void Signal(const BallData& ball);

    engine::Ref<art::StrikerFootwork> footwork_;
};
