/*
 * Turns player cards into cricketers and derives their ratings, colours and text forms. FromCard
 * spreads a few card figures over the finer skills and finds the bowling style by name in
 * kBowlerTypeNames, the table that ToString for BowlerType reads the other way round.
 */
#include "data/cricketer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/d_cricketer.h"

namespace {

// The order must match the values of BowlerType, since positions are cast to it and back: OffSpin
// is at 2 and becomes the value 2.
constexpr std::array kBowlerTypeNames{"Fast", "Medium", "OffSpin", "LegSpin"};

BowlerType BowlerTypeNamed(const std::string& name) {
    const auto found = std::ranges::find(kBowlerTypeNames, name);
    if (found == kBowlerTypeNames.end())
        throw std::invalid_argument("Unknown bowling style \"" + name + "\"");
    return static_cast<BowlerType>(found - kBowlerTypeNames.begin());
}

}  // namespace

std::string ToString(BowlerType type) {
    // A save file can hold any number here.
    const auto index = static_cast<size_t>(type);
    // A negative number turns into a huge index and fails the bound as well, so 7 gives "7" and -1
    // gives "-1".
    return index < kBowlerTypeNames.size() ? kBowlerTypeNames[index] : std::to_string(static_cast<int>(type));
}

Cricketer Cricketer::FromCard(const DCricketer& card) {
    // One batting figure fills all four batting skills, and one bowling figure both skill and
    // accuracy. An unknown bowling style makes the conversion throw.
    return {
        .id = card.index,
        .firstName = card.Firstname,
        .lastName = card.Lastname,
        .kitNumber = card.ShirtNo,
        .nationality = ::ToString(card.Nationality),
        .preferredName = card.PreferredName,
        .bat_skillShotPower = card.BatOverall,
        .bat_skillShotTiming = card.BatOverall,
        .bat_skillComposure = card.BatOverall,
        .bat_skillAggression = card.BatOverall,
        .bat_RightHanded = card.BatType == DCricketer::eBatType::R,
        .bowl_Type = BowlerTypeNamed(card.bowlType),
        .bowl_Skill = card.BowlOverall,
        .bowl_Accuracy = card.BowlOverall,
        .bowl_Speed = card.BowlSpeed,
        .bowl_RightHanded = card.BowlHand == DCricketer::eBowlHand::R,
    };
}

engine::Color Cricketer::GetStatColor(int stat) {
    // The bounds are exclusive and tested from the top, so 90 falls into the band above 85 and 70
    // into the fade below.
    if (stat > 90) return {0.05f, 0.5f, 0.05f, 1};
    if (stat > 85) return {0.55f, 1.0568627f, 0.0086274f, 1.1f};
    if (stat > 80) return {1, 0.84f, 0.1f, 1};
    if (stat > 70) return {1, 0.54f, 0.1f, 1};
    // Red and alpha fade together: a stat of 35 gives 0.5 for both. The float divisor avoids
    // integer division, which would give 0 for each stat from 0 to 69.
    const float strength = stat / 70.f;
    return {strength, 0, 0, strength};
}

int Cricketer::GetOvr() const {
    // A specialist is rated by the stronger discipline: 40 with the bat and 85 with the ball make
    // 85.
    return std::max(GetBattingOvr(), GetBowlingOvr());
}

std::string Cricketer::ToString() const {
    return fmt::format("{} // {} // {}", FullName(), GetBattingOvr(), GetBowlingOvr());
}
