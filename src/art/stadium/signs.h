#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

/// Whatever in a stadium bears lettering.
namespace art {

/// Width over height.
inline constexpr float kSponsorBoardAspect = 7;
inline constexpr float kScoreboardAspect = 2;

/// Every sponsor's board, and where one lies in it. Any index is valid: the sponsors repeat.
const engine::TexturePtr& SponsorBoards();
engine::UvRect SponsorBoard(int index);

/// The big screen's picture. `logo` is an asset name, or empty for the game's own badge.
engine::Material ScoreboardArtwork(const std::string& title, const std::string& logo);

}  // namespace art
