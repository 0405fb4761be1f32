#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// One row of the save-file browser.
class SaveFileDataBox : public engine::Component {
public:
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> info;
    /// Hidden until the row is filled.
    engine::Ref<engine::Button> restoreFileButton;

    void Set(std::string headerText, std::string infoText);
};

/// Describes every file of the data folder, and restores the one the player picks.
class DisplayAllSaveFileData : public engine::Component {
public:
    /// Row k shows file k. Files beyond the last row are only logged.
    std::vector<engine::Ref<SaveFileDataBox>> fileBoxes;
    /// The folder as it was when the screen was built.
    const std::vector<std::string> fileInfo = ListDataFolder();
    engine::Event<> onRestored;
    /// Carries a sentence for the player. The profile is then as it was.
    engine::Event<std::string> onRestoreFailed;

    void OnStart() override { Run(DescribeFiles()); }

    /// Keeps a dated backup of the profile, replaces it by file `index` and starts the game again.
    void Overwrite(int index);

private:
    static std::vector<std::string> ListDataFolder();
    engine::Routine DescribeFiles();
};

/// Keeps a dated copy of the profile and starts a fresh one.
class DeleteSaveData : public engine::Component {
public:
    /// False when the copy or the new profile could not be written.
    bool DeleteSaveFileAndSaveNew();
};
