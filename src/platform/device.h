/*
 * Carries the system's name with its release, and the machine name.
 */
#pragma once

#include <string>

namespace platform {

struct Device {
    std::string operatingSystem;
    std::string model;
};

Device ThisDevice();

}  // namespace platform
