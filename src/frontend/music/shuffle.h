#pragma once

#include <string>
#include <vector>

/// One of `clips`, which must not be empty. It leaves the game's random source alone, so what is heard never
/// changes a result.
const std::string& PickClip(const std::vector<std::string>& clips);
