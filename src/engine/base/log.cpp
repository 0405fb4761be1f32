/*
 * Sends each error line either to the installed sink or to standard error, never to both.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
std::function<void(std::string_view)> logSink;
}

void LogError(std::string_view line) {
    if (logSink) return logSink(line);
    // A string_view need not end in a zero byte, so the precision bounds the read.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

void LogException(const std::exception& error) {
    LogError(std::string("Exception: ") + error.what());
}

}  // namespace engine
