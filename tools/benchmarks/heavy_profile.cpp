/*
 * Reads a fixture profile once and writes the same bytes as the player's current save and as each
 * of its backups.
 */
#include "heavy_profile.h"

#include "profile/save_load.h"

platform::Path HeavyProfile() {
    return test::Fixture("profile-heavy.kxvb");
}

void MoveInHeavyProfile(test::Driver& player) {
    const std::string bytes = platform::ReadFile(HeavyProfile());
    platform::ReplaceFile(player.Folder() / "KXVBsavefile.kxvb", bytes);
    for (int copy = 1; copy < 20; ++copy) platform::ReplaceFile(SaveLoad::DatedPath("BACKUP"), bytes);
}
