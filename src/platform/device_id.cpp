/*
 * Keeps a random id in a file, drawing a new one when the file is missing or blank.
 */
#include "platform/device_id.h"

#include <fmt/core.h>

#include <random>

#include "engine/base/strings.h"
#include "platform/data_folder.h"

namespace platform {

std::string DeviceId() {
    const Path file = DeviceFolder() / "device-id";
    try {
        std::string id(FileExists(file) ? engine::Trim(ReadFile(file)) : "");
        if (id.empty()) {
            std::random_device entropy;
            // Four draws, each padded to eight digits, give 32 hexadecimal digits.
            id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
            // Stored before it is returned, so a failed write never hands out an id that the next
            // run would not know.
            ReplaceFile(file, id);
        }
        return id;
    } catch (const IoError& error) {
        engine::LogError(error.what());
        return "";
    }
}

}  // namespace platform
