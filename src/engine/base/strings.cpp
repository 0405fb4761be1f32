/*
 * Locale-light text helpers that take views and return new strings, except Trim, whose result
 * points into its argument and must not outlive that text. Both number parsers share one strict
 * template that reports failure as nullopt.
 */
#include "engine/base/strings.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is dropped here. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Unread characters make "12px" fail, an int out of range sets `ec`, and isfinite refuses the
    // "inf" and "nan" that from_chars accepts for floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string Mapped(std::string_view text, int (*map)(int)) {
    std::string result(text);
    // toupper and tolower are undefined for negative values other than EOF, hence the unsigned
    // char.
    for (char& c : result) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest after the last separator counts too, so empty text yields one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, std::toupper);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, std::tolower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // An empty `part` would match at 0 without end. Replacements are not searched again.
    for (size_t at; !part.empty() && (at = text.find(part)) != text.npos;
         text.remove_prefix(at + part.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string Grouped(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 takes commas at 4 and 1.
    // Stopping at the first digit keeps -123 from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace engine
