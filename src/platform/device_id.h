#pragma once

#include <string>

namespace platform {

/// Names this installation to outside services: drawn once, then kept in the data folder. Empty when it can
/// be neither read nor stored.
std::string DeviceId();

}  // namespace platform
