#pragma once

#include <string_view>

/// The game's logging front. Only errors are worth a line, so there is no informational level.
class Debug {
public:
    static void LogError(std::string_view message);
    /// `context` names what the message is about, such as an object or a file.
    static void LogError(std::string_view message, std::string_view context);
};
