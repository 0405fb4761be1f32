/*
 * Tests the sign-in flag once, at the start, so a later sign-in changes nothing here.
 */
#include "services/games/show_hide_google_play_games.h"

#include "engine/scene/object.h"
#include "profile/player_data.h"

void ShowHideGooglePlayGames::OnStart() {
    if (hideIfNotAndroid && PlayerData::signedInToGoogle == showIfNotSignedIn) Self().SetActive(false);
}
