/*
 * Steps through the sides and runs the purchase of a locked one. TryUnlockTeam puts the side on
 * show, remembers the one before it and opens the overlay; CompleteUnlockTeam or CancelUnlockTeam
 * then ends the offer. The two private ids carry the offer between these calls, so a purchase has
 * to begin with TryUnlockTeam.
 */
#include "frontend/pickers/set_teams_change.h"

#include <fmt/core.h>

#include "competitions/choice/choose_player_team.h"
#include "data/master_list.h"
#include "frontend/widgets/kestbar.h"
#include "match/setup/set_teams_for_match.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/gpg_str.h"

namespace {

void RewardFirstPurchase() {
    constexpr int kCredits = 25;
    PlayerData::SetAchievement(!PlayerData::ach->hasBoughtTeamCWC, GPGStr::ach_hasBoughtTeamCWC, 100,
                               [](bool) {
                                   // The flag is read and set in one step, so the 25 credits are
                                   // added once even if the callback runs again.
                                   if (!std::exchange(PlayerData::ach->hasBoughtTeamCWC, true))
                                       PlayerData::credits += kCredits;
                               });
}

}  // namespace

void SetTeamsChange::Trigger() {
    // When both are set, the match's teams win and the tournament chooser is not stepped.
    if (teams)
        teams->IncreaseIndex(isChasingTeam, 1);
    else if (choosePlayerTeam)
        choosePlayerTeam->IncreaseIndex(1);
}

void SetTeamsChange::SetChosenTeam(int ID) {
    if (choosePlayerTeam) choosePlayerTeam->SetIndex(ID);
}

void SetTeamsChange::TryUnlockTeam(int ID) {
    const auto team = MasterList::GetTeam(ID);
    if (!team) return;
    // This must be read before SetChosenTeam changes the side on show, or cancelling would have
    // nothing to go back to.
    if (choosePlayerTeam) oldTeamIndex_ = choosePlayerTeam->teamIndex;
    SetChosenTeam(ID);
    unlockTeamID_ = ID;
    overlayTeamCost->text = fmt::format("{} CR", team->info->cost);
    overlayTeamHeading->text = "Unlock " + team->info->name + "?";
    overlayPlayerCash->text = fmt::format("YOU HAVE\n{} CR", PlayerData::credits);
    overlayTeamImage->picture = team->logoSprite;
    OverlayBuyTeam->SetActive(true);
}

void SetTeamsChange::CompleteUnlockTeam() {
    // The pending id is cleared as it is read, so a second confirmation does not charge for the
    // same side again.
    const auto team = MasterList::GetTeam(std::exchange(unlockTeamID_, -1));
    if (!team) return;
    const TeamInfo& side = *team->info;
    // Exactly enough is accepted: 100 credits buy a side that costs 100 and leave 0, while 99
    // restore the earlier side and show the message.
    if (PlayerData::credits < side.cost) {
        CancelUnlockTeam();
        return dialogBox->ShowDialogueBox("Couldn't unlock " + side.name, "Not enough CR", true);
    }
    PlayerData::credits -= side.cost;
    PlayerData::purchasedTeams.push_back(side.ID);
    SetChosenTeam(side.ID);
    RewardFirstPurchase();
    // The save follows both the charge and the new ownership, so neither is saved without the
    // other.
    SaveLoad::Save();
    dialogBox->ShowDialogueBox("PURCHASED " + side.name, "CONGRATULATIONS!", false);
    OverlayBuyTeam->SetActive(false);
}

void SetTeamsChange::CancelUnlockTeam() {
    if (choosePlayerTeam) choosePlayerTeam->SetTeam(oldTeamIndex_);
    OverlayBuyTeam->SetActive(false);
}
