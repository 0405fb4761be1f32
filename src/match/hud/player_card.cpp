/*
 * Builds the eight lines of a batter's card in one fixed order, which the labels are filled by.
 * Both kinds of card share it and differ only in the catcher and bowler lines.
 */
#include "match/hud/player_card.h"

#include "engine/base/strings.h"

namespace {

std::vector<std::string> Lines(const Batter& batter, std::string catcher, std::string bowler) {
    return {batter.myCricketer->firstName,
            engine::ToUpper(batter.myCricketer->lastName),
            std::to_string(batter.GetScore()),
            std::to_string(batter.ballsFaced) + " balls",
            std::move(catcher),
            std::move(bowler),
            std::to_string(batter.fours) + " Fours",
            std::to_string(batter.sixes) + " Sixes"};
}

std::string CatchLine(const Batter& batter) {
    const auto& catcher = batter.secondaryWicketTaker;
    if (batter.howOut != WicketType::Caught || !catcher) return "";
    // When the bowler took the catch himself, "c & " runs on into the next line, as in "c & b
    // Hill".
    return catcher->id == batter.wicketTaker->id ? "c & " : "c " + catcher->PrefName();
}

}  // namespace

std::vector<std::string> MilestoneCardLines(const Batter& batter) {
    return Lines(batter, "", "");
}

std::vector<std::string> WicketCardLines(const Batter& batter) {
    // Only for a batter whose `wicketTaker` is set, since the name is read straight from it.
    return Lines(batter, CatchLine(batter), "b " + batter.wicketTaker->PrefName());
}
