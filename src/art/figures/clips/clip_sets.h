#pragma once

#include <memory>

#include "engine/animation/clip.h"

/// What each kind of figure can do. Every set is made once, when first asked for.
namespace art::clips {

using Set = std::shared_ptr<const engine::ClipSet>;

const Set& Striker();
const Set& Runner();
const Set& Bowler();
const Set& Fielder();
const Set& Keeper();
const Set& Umpire();

/// Leaps for joy, over and over. The bowler shares it with the fielders.
engine::Clip Celebrate();

/// The share of a stroke's clip that has played when the bat meets the ball.
inline constexpr float kContactShare = 0.085f;

/// The bowler's action at each share of `motion::kRunUpSpeed`. All are equally long.
struct RunUp {
    const char* clip;
    float pace;
};
inline constexpr RunUp kRunUps[] = {{"Bowling", 1}, {"Bowling_Medium", 0.85f}, {"Bowling_Spin", 0.7f}};

Set MakeSet(std::vector<engine::Clip> clips);

}  // namespace art::clips
