/*
 * Passes errors to the engine's log, with any context in brackets after the message.
 */
#include "data/debug.h"

#include <fmt/core.h>

#include "engine/base/log.h"

void Debug::LogError(std::string_view message) {
    engine::LogError(message);
}

void Debug::LogError(std::string_view message, std::string_view context) {
    engine::LogError(fmt::format("{} ({})", message, context));
}
