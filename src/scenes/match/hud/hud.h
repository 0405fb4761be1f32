#pragma once

#include <string>

#include "art/ui/entrance.h"
#include "art/ui/kit.h"
#include "match/rules/match_referee.h"

class TimeEvolutionManager;

/// The television graphics. None of them but a button takes a press: the field beneath is for aiming.
namespace scenes::hud {

inline constexpr float kEdgeMargin = 24;
/// The height at the foot of the screen that belongs to the score strip.
inline constexpr float kAboveStrip = 124;
inline constexpr float kCardHeight = 112;
inline constexpr engine::Color kGlass = art::kNight.WithAlpha(0.88f);

inline constexpr engine::Color kFourColor = art::kSky;
inline constexpr engine::Color kSixColor = engine::Color::Hex(0xC04DFF);
inline constexpr engine::Color kWicketColor = art::kBad;
inline constexpr engine::Color kWideColor = engine::Color::Hex(0xFF9A2E);

void AddScoreStrip(engine::Object& layer, MatchReferee& referee);
/// The target, the length of the match and its difficulty, beside the pause button.
void AddMatchTag(engine::Object& layer, MatchReferee& referee);
void AddBanners(engine::Object& layer, MatchReferee& referee);
/// The batter's figures, for a wicket or a milestone.
void AddInningsCard(engine::Object& layer, MatchReferee& referee);
/// The striker's ratings and confidence, shown above Amateur until he swings.
void AddBatterCard(engine::Object& layer, MatchReferee& referee);
void AddBowlerCard(engine::Object& parent, MatchReferee& referee);
void AddPauseMenu(engine::Object& layer, MatchReferee& referee, TimeEvolutionManager& time);

using Side = std::shared_ptr<Team> MatchReferee::*;

/// Calls `dress` once the referee knows the sides, unless `owner` has gone by then.
void WithSide(engine::Object& owner, MatchReferee& referee, Side side,
              std::function<void(const Team&)> dress);
/// The side's crest on a plate of its shirt's colour.
art::Node<engine::Image> AddSideBadge(engine::Object& parent, MatchReferee& referee, Side side,
                                      float crestSize);

}  // namespace scenes::hud
