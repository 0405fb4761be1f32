/*
 * Runs the profile's part of the game start. `OnCreate` loads or creates the profile, makes sure
 * there are settings, then starts the download whose callback saves and sets up the adverts. An
 * unreadable profile ends that chain with a dialog. Separately, `OnUpdate` counts frames until the
 * gift code can be tried.
 */
#include "profile/setup_player_data.h"

#include <fmt/core.h>

#include "data/download_teams_data.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "profile/unlock_code_manager.h"
#include "services/google_play_games_functions.h"
#include "services/server_settings.h"

namespace {

constexpr char kThankYouCode[] = "THNX-4PLA-YING";
constexpr float kThankYouSeconds = 5;
constexpr int kRetryFrames = 5;

}  // namespace

void SetupPlayerData::OnCreate() {
    // Checked first because `Load` gives false both for a missing file and for an unreadable one.
    const bool isNewPlayer = !platform::FileExists(SaveLoad::filePath());
    const bool isUsable = isNewPlayer || SaveLoad::Load();
    // A fresh profile has no settings of its own yet.
    if (ServerSettings::settings.empty()) ServerSettings::settings = ServerSettings::standardSettings;
    if (!isUsable) return ReportUnreadableProfile();
    if (isNewPlayer) SaveLoad::FreshNewSave();

    Run(ServerSettings().DownloadSettings([this] { AfterServerSettingsLoad(); }));
    if (PlayerData::signedInToGoogle && DownloadTeamsData::hasDownloadedData)
        GooglePlayGamesFunctions::UploadBestScores();
}

void SetupPlayerData::ReportUnreadableProfile() {
    // `Save` refuses while the device withholds the file, so its result picks the wording.
    const std::string remedy =
        SaveLoad::Save() ? "A new save file has been created." : "It has been left as it is.";
    if (!kestbar) return;
    kestbar->ShowDialogueBox(
        "Couldn't load save file",
        "The save file seems to be incompatible with/nthis version of the game, or may be corrupted.\n\n" +
            remedy,
        /*showCRButton=*/true);
}

void SetupPlayerData::AfterServerSettingsLoad() {
    // Stores the settings as they stand after the download.
    SaveLoad::Save();
    // The component's own adverts win, then the run's shared instance; a new one is made last.
    if (!ads) ads = KXAdvertisement::Instance;
    if (!ads) ads = engine::Scenes::Root().AddChild("adverts").Add<KXAdvertisement>();
    ads->Initialize(ServerSettings::Get(ServerSettings::FYBER),
                    ServerSettings::Get(ServerSettings::SUPERSONIC),
                    ServerSettings::Get(ServerSettings::ADMOB),
                    ServerSettings::GetInt(ServerSettings::FLYMOB), PlayerData::__IS_DEBUG);
    KXAdvertisement::Instance = ads;
}

void SetupPlayerData::OnUpdate() {
    // Starting at 19, the first try falls on the 20th update. If it is not due, the next comes six
    // updates later, after five that only count down. At -1 neither branch runs.
    if (waitTime > 0) {
        --waitTime;
    } else if (waitTime == 0) {
        // Needs the code list loaded and some XP, which a player yet to earn any lacks.
        const bool isDue = UnlockCodeManager::hasDownloadedData && PlayerData::xpa->GetXP() > 0;
        waitTime = isDue ? -1 : kRetryFrames;
        if (isDue) RedeemThankYouCode();
    }
}

void SetupPlayerData::RedeemThankYouCode() {
    // With nobody to announce it, the gift waits for a later start rather than being used up unpaid.
    if (!kestbar) return;
    const int reward = UnlockCodeManager::UnlockCode(kThankYouCode);
    // A code already redeemed gives 0, so later starts end here quietly.
    if (reward <= 0) return;
    kestbar->ShowDialogueBox("THANKS FOR UPDATING!",
                             fmt::format("HERE'S {} CR FOR STICKING WITH THE GAME!", reward),
                             /*showCRButton=*/false);
    // Good news need not hold up the start.
    kestbar->AfterReal(kThankYouSeconds, [bar = kestbar] { bar->HideDialogueBox(); });
    // The code is already marked as used in memory; this save stores the credits with it.
    PlayerData::credits += reward;
    SaveLoad::Save();
}
