#pragma once

#include "platform/house_adverts.h"

namespace scenes {

/// Covers the window with the next of the game's own adverts, which stays through scene changes until closed.
void ShowHouseAdvert(platform::HouseAdverts& network, platform::AdFormat format);

}  // namespace scenes
