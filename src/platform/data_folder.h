#pragma once

#include "platform/files.h"

namespace platform {

/// The game's folder in the user's XDG data folder.
Path DefaultDataFolder();

/// Makes `folder` this run's data folder, creating it if need be, and loads its preferences. Throws
/// `IoError`.
void OpenDataFolder(const Path& folder);

/// Profile and career files lie directly in here.
const Path& DataFolder();

/// The subfolder for everything else: preferences and the local services' databases.
Path DeviceFolder();

}  // namespace platform
