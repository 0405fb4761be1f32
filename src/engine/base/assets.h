#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where an asset such as "data/roster.csv" lies: in the assets folder beside the program.
std::string AssetPath(std::string_view name);
bool AssetExists(std::string_view name);
/// The asset's bytes. Throws an error that names the asset when it cannot be read.
std::string ReadAsset(std::string_view name);

}  // namespace engine
