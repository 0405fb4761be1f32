/*
 * Supplies the pieces of the online services that other screens carry: start-up work, the level
 * table download, the version notice, the feedback and store buttons and the rating prompt. Work
 * that waits for a server sits on named objects that survive a scene change, while the visible
 * pieces belong to whatever parent the caller passes.
 */
#include "scenes/services/services.h"

#include <fmt/core.h>

#include "art/ui/kit.h"
#include "profile/player_data.h"
#include "profile/setup_player_data.h"
#include "profile/unlock_code_manager.h"
#include "services/content/check_version_online.h"
#include "services/content/download_level_data.h"
#include "services/google_play_games_functions.h"
#include "services/links/links.h"
#include "services/links/store_rating_ask.h"

namespace scenes {
namespace {

/// An object that outlasts the scene, so that a slow server's answer still arrives. It replaces its namesake.
engine::Object& AddLasting(engine::Scene& scene, const std::string& name) {
    // The search comes before the new object is added, or it could find that one instead. Without
    // it, a second visit would leave two objects doing the same work.
    if (engine::Object* earlier = engine::Scenes::Top().Find(name)) earlier->Destroy();
    engine::Object& object = scene.Add(name);
    object.KeepAcrossScenes();
    return object;
}

void AddLevelTableDownload(engine::Scene& scene) {
    AddLasting(scene, "level table download").Add<DownloadLevelData>();
}

}  // namespace

void AddStartUpServices(engine::Scene& scene, Kestbar& bar) {
    engine::Object& startUp = AddLasting(scene, "profile start-up");
    startUp.Add<UnlockCodeSetup>();
    startUp.Add<SetupPlayerData>().kestbar = bar;
    auto& games = startUp.Add<GooglePlayGamesFunctions>();
    games.signsInOnStart = true;
    games.script = startUp.Add<BestScoreUpload>();
    // The download has an object of its own, so RestoreLevelTable can replace it later without
    // destroying the rest of the start-up work.
    AddLevelTableDownload(scene);
}

void RestoreLevelTable(engine::Scene& scene) {
    // An empty list of goals counts as no table. `PlayerData::level` itself must already be set.
    if (PlayerData::level->goals.empty()) AddLevelTableDownload(scene);
}

art::Node<engine::Text> AddVersionNotice(engine::Object& parent) {
    // The text ends in a line break and a space, which holds a second line open from the start.
    auto line = art::Caption(parent, fmt::format("VERSION {}\n ", PlayerData::gameVersion)).Named("version");
    line.Tint(art::kNight.WithAlpha(0.85f)).Round(art::kRadius).Pad({art::kGap, art::kSmallGap});

    art::Popup popup(line, "A NEW VERSION IS OUT");
    popup.AddBack().Hides(popup.root);
    auto details = art::Paragraph(art::ScrollList(popup.body).Height(engine::kFit).MaxHeight(320), "");
    art::PrimaryButton(popup.footer, "UPDATE", "continue", art::icon::kDownload)
        .OnClick(OpenPlayStore::Open)
        .Hides(popup.root);

    auto check = line.With<CheckVersionOnline>();
    // The check gets the line, the popup and its paragraph, so it can report in each of them.
    check->versionText = line;
    check->updateNotifier = popup.root;
    check->versionTextDetails = details;
    return line;
}

void AddFeedbackAndStoreButtons(engine::Object& row) {
    auto feedback = art::SecondaryButton(row, "FEEDBACK", "feedback", art::icon::kMail);
    feedback.Triggers(*feedback.With<SendMail>());
    // A thumb alone could mean anything; the words say where it leads.
    auto store = art::SecondaryButton(row, "RATE US", "store", art::icon::kThumbUp);
    store.Triggers(*store.With<OpenPlayStore>());
}

void AddRatingPrompt(Kestbar& bar) {
    bar.Self().Add<StoreRatingAsk>().kestBar = bar;
}

}  // namespace scenes
