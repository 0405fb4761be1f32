#pragma once

#include "competitions/scenarios/ui_subcontinent_match_list.h"
#include "data/text_asset.h"
#include "services/server_settings.h"

/// Runs a series screen: merges the authored matches into the player's saved series, and shows the result.
class SequenceStarredMatchesData : public engine::Component {
public:
    /// The text is ready to be read.
    static inline auto& OnDownloadedData = engine::PerRun<engine::Event<>>();
    static inline auto& OnSequenceLoadComplete = engine::PerRun<engine::Event<>>();

    TextAsset dataFile;
    std::string url = ServerSettings::ContentURL("/temp/scenarios/AshesScenarios.txt");
    std::string url_version = ServerSettings::ContentURL("/temp/scenarios/AshesScenarios_version.txt");
    engine::Ref<UI_Subcontinent_MatchList> uiList;
    std::vector<engine::Ref<engine::Object>> loading;
    /// Optional. Only a series whose screen has this panel awards a trophy.
    engine::Ref<engine::Object> allComplete;
    /// Optional. Moved out of view to make room for `allComplete`.
    engine::Ref<engine::Object> allCompleteSliderParent;

    std::string ID;
    std::string downloadedDataString;
    /// As last read from the text.
    std::vector<std::shared_ptr<StarredMatch>> matches;

    void LoadData() { CheckDownloadData(); }
    void OverrideLoadLocalData();
    void CheckDownloadData();
    /// Text that cannot be read is logged and changes nothing.
    void Setup();
    /// Throws `DataError`, and then has changed nothing.
    void DownloadFromFileJSON(const std::string& data);
    void StartNewSequence();
    void LoadSequenceData();
    void UpdateUI();
    /// Takes a newer text from the content server if there is one. No screen starts it at present.
    engine::Routine GetTextFromWWW();

    // For the match in progress. Opening the set-up scene is left to the button.

    void FinishedMatchContinue();
    void ContinueLastPlayedMatch();
    void RestartLastPlayedMatch();

    void Debug_FinishMatch(int index);
    void Debug_DeleteScenarioData();
    std::string ToString() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideLoading();
    void RefreshAndSave();
};
