#pragma once

#include <string>

#include "engine/base/color.h"
#include "platform/nrbf/record.h"

struct DCricketer;

enum class BowlerType { Fast, Medium, OffSpin, LegSpin };

/// The member's name, such as "OffSpin".
std::string ToString(BowlerType type);

/// A player as a match sees him. Saved by field name, so names, types and order are part of the file format.
struct Cricketer {
    /// The player number: his row in the roster, counted from 1.
    int id = 0;
    std::string firstName;
    std::string lastName;
    int kitNumber = 0;
    std::string nationality;
    /// 1 when he goes by his last name.
    int preferredName = 0;
    int bat_skillShotPower = 0;
    int bat_skillShotTiming = 0;
    int bat_skillComposure = 0;
    int bat_skillAggression = 0;
    bool bat_RightHanded = true;
    /// Always true and never read; it only keeps its place in the file.
    bool bat_LeftHanded = true;
    BowlerType bowl_Type = BowlerType::Fast;
    int bowl_Skill = 0;
    int bowl_Accuracy = 0;
    /// In km/h.
    int bowl_Speed = 0;
    bool bowl_RightHanded = true;

    /// Throws when the card's bowling style names no `BowlerType`.
    static Cricketer FromCard(const DCricketer& card);
    /// The colour a rating is shown in. Channels may exceed 1, and weak ratings fade out.
    static engine::Color GetStatColor(int stat);

    /// The name on scoreboards and shirts.
    const std::string& PrefName() const { return preferredName == 1 ? lastName : firstName; }
    std::string FullName() const { return firstName + " " + lastName; }
    int GetBattingOvr() const { return (bat_skillShotPower + bat_skillShotTiming + bat_skillComposure) / 3; }
    int GetBowlingOvr() const { return (bowl_Skill + bowl_Accuracy) / 2; }
    int GetOvr() const;
    std::string ToString() const;

    bool operator==(const Cricketer&) const = default;

    void Validate() const {
        nrbf::Require(bowl_Type >= BowlerType::Fast && bowl_Type <= BowlerType::LegSpin,
                      "A cricketer has an unknown bowling style");
    }
    SAVED_FIELDS(id, firstName, lastName, kitNumber, nationality, preferredName, bat_skillShotPower,
                 bat_skillShotTiming, bat_skillComposure, bat_skillAggression, bat_RightHanded,
                 bat_LeftHanded, bowl_Type, bowl_Skill, bowl_Accuracy, bowl_Speed, bowl_RightHanded);
};
