/*
 * Reads and writes the text form of the counters, and changes their values without overflow.
 */
#include "career/counters.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/strings.h"

namespace QN {
namespace {

constexpr size_t kPrefixLength = 10;

// Drops the first ten characters and everything from the first colon, so both TextForm prefixes
// must stay ten characters long. A balance of 25 is written between prefix and colon and comes
// back as 25.
int ReadTextForm(std::string_view text) {
    if (text.empty()) return 0;
    const std::string_view head = text.substr(0, text.find(':'));
    const auto value = engine::ParseInt(head.substr(std::min(kPrefixLength, head.size())));
    if (!value) throw std::invalid_argument("\"" + std::string(text) + "\" is not a counter");
    return *value;
}

// Callers add in 64 bits first, so a sum beyond the int range stops at its limit instead of
// wrapping.
int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PlayerMoney::PlayerMoney(std::string_view mmdata) : money_(ReadTextForm(mmdata)) {}

void PlayerMoney::AddMoney(int amount) {
    money_ = Saturated(int64_t{money_} + amount);
}

void PlayerMoney::WithdrawMoney(int amount) {
    money_ = Saturated(int64_t{money_} - amount);
}

std::string PlayerMoney::TextForm() const {
    return "k4m8p2r6t0" + ToString() + ":u3w7y1a5c9";
}

PlayerXP::PlayerXP(std::string_view xxxxdat) : xp_(ReadTextForm(xxxxdat)) {}

void PlayerXP::AddXP(int amount) {
    xp_ = Saturated(int64_t{xp_} + amount);
}

std::string PlayerXP::TextForm() const {
    return "a1b2c3d4e5" + ToString() + ":f6g7h8i9j0";
}

}  // namespace QN
