/*
 * Fills a card from one cricketer through two nested helpers. The first writes a string to the
 * flat or the 3D text, whichever the card uses, and skips a text that is not wired. The second
 * turns a rating into a string, picks its colour by value and hands both to the first.
 */
#include "frontend/widgets/set_player_stats_card.h"

#include "data/cricketer.h"

void SetPlayerStatsCard::SetCardData(const Cricketer& c) {
    using Flat = engine::Ref<engine::Text>;
    using Solid = engine::Ref<engine::Text3D>;
    const auto show = [this](const Flat& flat, const Solid& solid, const std::string& text,
                             std::optional<engine::Color> color = {}) {
        const auto write = [&](const auto& target) {
            if (!target) return;
            target->text = text;
            // With no colour given, the text keeps its present one.
            target->color = color.value_or(target->color);
        };
        useTextMeshInstead ? write(solid) : write(flat);
    };
    const auto rate = [&](const Flat& flat, const Solid& solid, int value, const char* unit = "") {
        show(flat, solid, std::to_string(value) + unit, Cricketer::GetStatColor(value));
    };

    // A nullptr leaves that kind of card without the line: the full name appears only on flat
    // cards, the split names only on 3D ones.
    show(name, nullptr, c.FullName());
    show(nullptr, t_firstname, c.firstName);
    show(nullptr, t_lastname, c.lastName);
    show(shirtno, t_shirtno, "#" + std::to_string(c.kitNumber));
    rate(overall, t_overall, needBattingOverall ? c.GetBattingOvr() : c.GetBowlingOvr());
    rate(powr, t_powr, c.bat_skillShotPower);
    rate(timing, t_timing, c.bat_skillShotTiming);
    rate(aggro, t_aggro, c.bat_skillAggression);
    rate(compo, t_compo, c.bat_skillComposure);
    rate(bowlSkill, t_bowlSkill, c.bowl_Skill);
    rate(bowlAccuracy, t_bowlAccuracy, c.bowl_Accuracy);
    rate(bowlSpeed, t_bowlSpeed, c.bowl_Speed, " kph");
    show(nullptr, t_bowlHand, c.bowl_RightHanded ? "RIGHT-ARM" : "LEFT-ARM");
    show(bowlType, t_bowlType, ToString(c.bowl_Type));
    rate(bowlOverall, t_bowlOverall, c.GetBowlingOvr());
}
