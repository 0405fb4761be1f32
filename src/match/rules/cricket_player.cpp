/*
 * Picks which of a cricketer's names to show, or an empty string when none is attached.
 */
#include "match/rules/cricket_player.h"

std::string CricketPlayer::GetName(bool lastName, int ind) const {
    if (!myCricketer) return "";
    if (lastName) return myCricketer->PrefName();
    return ind == 1 ? myCricketer->lastName : myCricketer->firstName;
}
