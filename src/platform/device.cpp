/*
 * Builds the device description from the fields that `uname` fills in.
 */
#include "platform/device.h"

#include <sys/utsname.h>

namespace platform {

Device ThisDevice() {
    utsname system{};
    ::uname(&system);
    return {std::string(system.sysname) + " " + system.release, system.machine};
}

}  // namespace platform
