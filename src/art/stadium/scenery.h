#pragma once

#include "art/stadium/site.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"

/// What lies beyond the stands.
namespace art {

/// Level land from the stands to the horizon.
void BuildLand(Site& site, engine::Color color);
void BuildHills(Site& site, float radius, float height, engine::Color color);
/// Towers along `arc`, their windows in `windows`.
void BuildSkyline(Site& site, engine::Arc arc, engine::Color walls, engine::Color windows);
/// Goes inside `Site::At`.
void BuildTree(Site& site, float height, engine::Color leaves, engine::RandomSource& random);

void BuildClouds(Site& site, int count, engine::Color top, engine::Color underside);
/// The picture that the site's `clouds` are drawn with.
const engine::TexturePtr& CloudTexture();
/// The picture that the site's `glow` is drawn with.
const engine::TexturePtr& HaloTexture();
void BuildStars(Site& site);

}  // namespace art
