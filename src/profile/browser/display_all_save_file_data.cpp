/*
 * Describes saved profile files on screen and replaces the running profile with one of them or
 * with a new one. DescribeFiles walks fileInfo and fills the boxes in the same order, and
 * Overwrite takes an index into that list. Both ways of replacing the profile also clear the
 * competition in play.
 */
#include "profile/browser/display_all_save_file_data.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "data/debug.h"
#include "engine/scene/scene.h"
#include "match/rules/match.h"
#include "platform/data_folder.h"
#include "profile/browser/save_file_summary.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace {

std::string SizeAndDate(const std::string& path) {
    // Zeroed so that a failed stat shows 0 kb instead of stray memory. The division below rounds
    // down: 1,999 bytes show as 1 kb.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return fmt::format("FILE SIZE {} kb - last saved {}", status.st_size / 1000,
                       SaveLoad::ShortDate(status.st_mtime));
}

/// These point into the profile that is being replaced, and must not find their way into the next one.
void ForgetCompetitionInPlay() {
    MatchData::match = nullptr;
    SeqData::sequence = nullptr;
    TournamentData::saveData = std::make_shared<TournamentSaveData>();
    PlayerData::currentTournamentType = PlayerData::TournamentType::Tournament;
}

}  // namespace

void SaveFileDataBox::Set(std::string headerText, std::string infoText) {
    header->text = std::move(headerText);
    info->text = std::move(infoText);
    restoreFileButton->Self().SetActive(true);
}

std::vector<std::string> DisplayAllSaveFileData::ListDataFolder() {
    const auto files = platform::ListFiles(platform::DataFolder());
    return {files.begin(), files.end()};
}

engine::Routine DisplayAllSaveFileData::DescribeFiles() {
    for (size_t k = 0; k < fileInfo.size(); ++k) {
        const auto summary = SaveFileSummary::Of(fileInfo[k]);
        // The number shown is one more than the index: FILE #1 is fileInfo[0], which Overwrite(0)
        // restores.
        const std::string header = fmt::format("FILE #{} - {}", k + 1, summary.header);
        const std::string info = SizeAndDate(fileInfo[k]) + "\n" + summary.footer;
        // There may be more files than boxes; those beyond the last box appear only in the log.
        if (k < fileBoxes.size()) fileBoxes[k]->Set(header, info);
        Debug::LogError(header + "\n" + info);
        // Copies are never deleted, and a long-time player's takes most of a frame to read.
        co_await engine::NextFrame();
    }
}

void DisplayAllSaveFileData::Overwrite(int index) {
    switch (SaveLoad::Restore(fileInfo.at(index))) {
        case SaveLoad::Restoration::Done:
            // Only a finished restore clears the competition; after the other outcomes the current
            // profile stays in use and still needs it.
            ForgetCompetitionInPlay();
            onRestored.Raise();
            return engine::Scenes::Load("Start");
        case SaveLoad::Restoration::NotAProfile:
            return onRestoreFailed.Raise("That file is not a readable profile. Nothing has been changed.");
        case SaveLoad::Restoration::NotSaved:
            return onRestoreFailed.Raise("The profile could not be saved. Nothing has been changed.");
    }
}

bool DeleteSaveData::DeleteSaveFileAndSaveNew() {
    // Comes before the save, so the old competition is already gone when the new profile is made.
    ForgetCompetitionInPlay();
    return SaveLoad::CreateBackUpAndSaveNew();
}
