#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character from `text`, which must not be empty. A malformed one reads as '?'.
char32_t TakeCharacter(std::string_view& text);
void DropLastCharacter(std::string& text);
int CountCharacters(std::string_view text);

}  // namespace engine
