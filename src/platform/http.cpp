/*
 * Checks web addresses and escapes text for use in them, working on single bytes.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/strings.h"

namespace platform {

std::optional<std::string> WebAddress(std::string_view address) {
    address = engine::Trim(address);
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || address.size() == schemeEnd + 3) return std::nullopt;
    const std::string scheme = engine::ToLower(address.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    // Inner spaces and control characters are refused; bytes above 0x7F pass.
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
        return std::nullopt;
    return std::string(address);
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain =
            c < 0x80 && (std::isalnum(c) || std::string_view("-._~").find(c) != std::string_view::npos);
        // Each byte is escaped by itself: a space becomes "%20", and a two-byte UTF-8 letter
        // becomes two escapes.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace platform
