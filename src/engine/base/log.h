#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the error log.
void LogError(std::string_view line);

/// Sends the log to `sink` in place of standard error; an empty sink restores standard error.
void SetLogSink(std::function<void(std::string_view)> sink);

void LogException(const std::exception& error);

/// Runs `call` and logs what it throws, so that one faulty callback does not end the frame.
template <class Call>
void Shielded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace engine
