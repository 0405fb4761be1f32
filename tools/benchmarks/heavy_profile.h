#pragma once

#include "driver/driver.h"

/// A long-time player's profile, of 795 KB.
platform::Path HeavyProfile();

/// Puts that profile into the player's data folder, with nineteen backups of it, before the first frame.
void MoveInHeavyProfile(test::Driver& player);
