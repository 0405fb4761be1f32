/*
 * Counts down its frames, then switches itself off and shows the question if a title has just been
 * won.
 */
#include "services/links/store_rating_ask.h"

#include "competitions/champions_celebrate.h"
#include "services/links/links.h"

void StoreRatingAsk::OnUpdate() {
    // A waitTime of 13 skips thirteen updates and acts on the fourteenth.
    if (waitTime-- > 0) return;
    SetEnabled(false);
    // Reading the flag also clears it, so one title brings one question.
    if (!std::exchange(ChampionsCelebrate::justBecameChampions, false)) return;
    kestBar->ShowDialogueBox("Enjoying the game?", "Rate us on the Play Store!", /*showCRButton=*/false,
                             OpenPlayStore::Open);
}
