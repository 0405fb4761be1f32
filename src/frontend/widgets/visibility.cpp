/*
 * Shows or hides objects by how often they were enabled, by time passed, or by what the player has
 * saved. The timed components act from their updates, while those that look at saves decide once
 * at the start.
 */
#include "frontend/widgets/visibility.h"

#include <algorithm>

#include "competitions/tournament_save_data.h"
#include "engine/base/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/scene/clock.h"
#include "platform/data_folder.h"

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void UIPopup::OnEnable() {
    // Objects of the same name share a count, which begins at zero. With showBefore 2 and maxShown
    // 3, the first enabling is hidden, the second and third stay, and later ones are hidden again.
    const int count = ++hashCounts[Self().name];
    if (count > maxShown || count < showBefore) Self().SetActive(false);
}

void ShowAfterSeconds::OnStart() {
    // The flag doubles as the starting state: objects to be hidden later begin shown, and the
    // others begin hidden.
    SetAllActive(objects, hideInstead);
}

void ShowAfterSeconds::OnUpdate() {
    waitTime -= engine::Time::Delta();
    if (waitTime > 0) return;
    SetAllActive(objects, !hideInstead);
    SetEnabled(false);
}

void HideRendererForSeconds::OnUpdate() {
    waitedSeconds_ += engine::Time::Delta();
    if (waitedSeconds_ >= waitTime) Show(true);
}

void HideRendererForSeconds::Show(bool shown) {
    if (auto* mesh = Self().Get<engine::MeshRenderer>()) mesh->SetEnabled(shown);
    if (auto* text = Self().Get<engine::Text3D>()) text->SetEnabled(shown);
}

void HideIfAllstarsNotPlayed::OnStart() {
    // The name alone: the folder's own path may hold those letters too, as in /home/marx.
    const auto isCareer = [](const platform::Path& file) {
        return engine::Contains(file.filename().string(), "arx");
    };
    // An empty folder hides the object too, since none_of holds for an empty list.
    if (std::ranges::none_of(platform::ListFiles(platform::DataFolder()), isCareer)) Self().SetActive(false);
}

void ShowHideWorldChampionsFinished::OnStart() {
    const auto& saved = TournamentData::saveData;
    if (!saved || !saved->tournament || !saved->tournament->tournamentComplete) return;
    SetAllActive(hide, false);
    SetAllActive(show, true);
}
