/*
 * Loads a series of starred matches, joins it to the player's saved progress and draws it. The
 * text comes from a download, from the series already held or from the bundled file, and waits in
 * `downloadedDataString` until `OnDownloadedData` has `Setup` parse it. From then on the series
 * lives in the shared `SeqData::sequence`. The methods that restart or finish a match change that
 * object, then redraw the list and save the profile.
 */
#include "competitions/scenarios/sequence_starred_matches_data.h"

#include "competitions/scenarios/scenario_reader.h"
#include "competitions/scenarios/series_rewards.h"
#include "data/debug.h"
#include "data/teams_data.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/content/download.h"

namespace {

/// A text of about this length or less cannot be a series.
constexpr size_t kTooShort = 10;
constexpr int kMinutesBetweenDownloads = 10;
constexpr float kOutOfView = -721072.125f;

}  // namespace

void SequenceStarredMatchesData::OnCreate() {
    // An empty series stands in until the text is loaded, because `UpdateUI` dereferences the
    // pointer unchecked.
    SeqData::sequence = std::make_shared<SequenceMatchesData>();
    UpdateUI();
}

void SequenceStarredMatchesData::OnEnable() {
    TeamsData::OnLoadedData.Subscribe(*this, &SequenceStarredMatchesData::LoadData);
    OnDownloadedData.Subscribe(*this, &SequenceStarredMatchesData::Setup);
}

void SequenceStarredMatchesData::OnDisable() {
    TeamsData::OnLoadedData.Unsubscribe(*this);
    OnDownloadedData.Unsubscribe(*this);
}

void SequenceStarredMatchesData::OverrideLoadLocalData() {
    const auto& series = SeqData::sequence;
    // The text kept with the current series is preferred, and the bundled file serves when that is
    // ten characters or shorter.
    downloadedDataString =
        series && series->dataString.size() > kTooShort ? series->dataString : dataFile.text;
    HideLoading();
}

void SequenceStarredMatchesData::CheckDownloadData() {
    OverrideLoadLocalData();
    OnDownloadedData.Raise();
}

void SequenceStarredMatchesData::Setup() {
    HideLoading();
    try {
        DownloadFromFileJSON(downloadedDataString);
    } catch (const DataError& error) {
        // A series that cannot be read leaves the current one in use: `DownloadFromFileJSON`
        // assigns its members only after the reading has succeeded.
        return Debug::LogError(error.what());
    }

    // Must follow the parsing, which sets `ID`. Progress saved under that ID is taken up again,
    // and the freshly read matches are then loaded into it before the stars are counted.
    SeqData::sequence = PlayerData::FindSequenceMatches(ID);
    Debug::LogError(SeqData::sequence ? "FOUND SEQUENCE MATCH" : "CREATE NEW SEQUENCE");
    if (!SeqData::sequence) StartNewSequence();
    const auto series = SeqData::sequence;
    series->LoadMatchesNew(matches);
    series->RecountStars();
    LoadSequenceData();
    UpdateUI();
    if (series->LastPlayedMatch() && series->LastPlayedMatch()->isMatchComplete) FinishedMatchContinue();
    OnSequenceLoadComplete.Raise();
}

void SequenceStarredMatchesData::DownloadFromFileJSON(const std::string& data) {
    // The bundled file's name is passed along even for downloaded text, so errors name that file.
    AuthoredSeries authored = ReadSeries({dataFile.name, data});
    ID = std::move(authored.ID);
    matches = std::move(authored.matches);
}

void SequenceStarredMatchesData::StartNewSequence() {
    SeqData::sequence =
        std::make_shared<SequenceMatchesData>(SequenceMatchesData{.ID = ID, .matches = matches});
}

// Puts the series into the profile and saves it; nothing is read here.
void SequenceStarredMatchesData::LoadSequenceData() {
    PlayerData::AddSequenceMatches(SeqData::sequence);
    SaveLoad::Save();
}

void SequenceStarredMatchesData::UpdateUI() {
    const SequenceMatchesData& series = *SeqData::sequence;
    uiList->Populate(series);
    if (!allComplete || !series.IsComplete()) return;

    allComplete->SetActive(true);
    if (allCompleteSliderParent) {
        const engine::Vec3 place = allCompleteSliderParent->LocalPosition();
        // Moves the slider sideways out of view and keeps its other two coordinates.
        allCompleteSliderParent->SetLocalPosition({kOutOfView, place.y, place.z});
    }
    // Reached on each redraw of a complete series that has an `allComplete` object, not just on
    // the first.
    RewardCompleteSeries(series);
}

engine::Routine SequenceStarredMatchesData::GetTextFromWWW() {
    platform::Preferences& prefs = platform::Prefs();
    const std::string versionKey = "ScenarioDataText_" + ID;
    const std::string timeKey = "ScenarioDownloadTime_" + ID;
    if (!prefs.HasKey(versionKey)) prefs.SetInt(versionKey, 0);
    if (!prefs.HasKey(timeKey)) prefs.SetInt(timeKey, -1);
    const RefreshThrottle throttle{timeKey.c_str(), kMinutesBetweenDownloads};

    platform::HttpResponse answer;
    std::optional<int> version;
    if (throttle.IsDue()) {
        const platform::HttpRequest request{url_version};
        co_await Download(request, answer);
        if (answer.Ok()) version = engine::ParseInt(answer.body);
    }
    // With version 3 stored, an answer of 4 fetches the text and 3 does not. There is no version
    // at all when the check is not yet due, fails or returns something that is not a number.
    if (version && *version > prefs.GetInt(versionKey)) {
        const platform::HttpRequest request{url};
        co_await Download(request, answer);
        if (answer.Ok()) {
            // Time and version are recorded only once the new text has arrived, so a failed
            // download does not count as a refresh.
            throttle.MarkRefreshed();
            prefs.SetInt(versionKey, *version);
        }
        downloadedDataString = answer.Ok() ? answer.body : "";
    }
    // Catches a failed download, which left the text empty, and a run that fetched nothing while
    // no text was held.
    if (downloadedDataString.size() < kTooShort) OverrideLoadLocalData();
    OnDownloadedData.Raise();
}

void SequenceStarredMatchesData::FinishedMatchContinue() {
    // Must come before the reload. That raises `OnDownloadedData`, which runs `Setup` again, and
    // `Setup` would return here for as long as a completed last match was still set.
    SeqData::sequence->ClearLastPlayedMatch();
    CheckDownloadData();
    RefreshAndSave();
}

void SequenceStarredMatchesData::ContinueLastPlayedMatch() {
    MatchData::match = SeqData::sequence->LastPlayedMatch();
    // `SaveMatchDataToTournament` reads this type to file the result with the series.
    PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
    RefreshAndSave();
}

void SequenceStarredMatchesData::RestartLastPlayedMatch() {
    SeqData::sequence->MatchFinished();
    FinishedMatchContinue();
    // Taken after the reload, which may have put another object into `SeqData::sequence`.
    SequenceMatchesData& series = *SeqData::sequence;
    series.GetCurrentMatch()->match->isMatchStarted = false;
    series.StartMatch(series.currentMatch);
    RefreshAndSave();
}

void SequenceStarredMatchesData::Debug_FinishMatch(int index) {
    SeqData::sequence->SetCurrentMatch(index);
    SeqData::sequence->MatchFinished();
    RefreshAndSave();
}

void SequenceStarredMatchesData::Debug_DeleteScenarioData() {
    // The backup comes first, because the save below writes the profile without any series
    // progress.
    SaveLoad::BackupSave();
    PlayerData::currentSequenceMatches.clear();
    SaveLoad::Save();
}

std::string SequenceStarredMatchesData::ToString() const {
    std::string text;
    for (const auto& match : matches) text += "\n" + match->ToString();
    return text;
}

void SequenceStarredMatchesData::HideLoading() {
    for (const auto& indicator : loading) indicator->SetActive(false);
}

void SequenceStarredMatchesData::RefreshAndSave() {
    UpdateUI();
    SaveLoad::Save();
}
