/*
 * Reads, removes and counts UTF-8 characters by telling lead bytes from continuation bytes.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 starts three bytes, and E2 80 A6 reads as 0x2026.
    // A single one bit marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, so the next call starts with it.
        if (text.empty() || !IsContinuation(text.front())) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

}  // namespace engine
