/*
 * Pairs each nationality's name with its flag picture and looks flags up by name. The standard
 * table is built on the first call and shared from then on.
 */
#include "frontend/widgets/flags_object.h"

#include "data/d_cricketer.h"
#include "data/debug.h"
#include "engine/base/strings.h"

const FlagsObject& FlagsObject::Standard() {
    static const FlagsObject standard = [] {
        FlagsObject table;
        // Walks the enum by number, so its values must run without gaps from 0 and Nepal must stay
        // last; a member added after it would get no flag.
        for (int index = 0; index <= static_cast<int>(DCricketer::eNationality::Nepal); ++index) {
            const auto nationality = static_cast<DCricketer::eNationality>(index);
            table.flags.push_back({ToString(nationality), FlagPicture(nationality)});
        }
        return table;
    }();
    return standard;
}

std::string FlagsObject::GetFlag(std::string_view nationality) const {
    const std::string wanted = engine::ToLower(nationality);
    for (const FlagDict& entry : flags) {
        // Both sides are lowered, so "westindies" finds "WestIndies". The first match wins.
        if (engine::ToLower(entry.country) == wanted) return entry.flag;
    }
    Debug::LogError("COULDNT FIND FLAG : " + std::string(nationality));
    return "";
}
