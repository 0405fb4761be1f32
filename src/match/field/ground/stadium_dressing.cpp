/*
 * Shows one stadium drawn at random and hides the rest, and gives the scoreboard mesh the material
 * listed under the current tournament's name.
 */
#include "match/field/ground/stadium_dressing.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "match/rules/match.h"

void SwitchStadiums::OnStart() {
    if (stadiums.empty()) return;
    // A draw equal to the size would match no index and leave every stadium hidden.
    const int chosen = engine::Random().Range(0, static_cast<int>(stadiums.size()));
    for (int index = 0; index < std::ssize(stadiums); ++index) stadiums[index]->SetActive(index == chosen);
}

void SetScoreboardImage::OnEnable() {
    const auto entryFor = [this](const std::string& name) {
        return std::ranges::find(scoreboardMaterials, name, &ScoreboardMaterial::tournamentName);
    };
    auto entry = MatchData::match ? entryFor(MatchData::match->tournamentName) : scoreboardMaterials.end();
    // With no match, or a tournament that has no entry, the default is used; if that is lacking
    // too, the mesh keeps its material.
    if (entry == scoreboardMaterials.end()) entry = entryFor("");
    if (entry != scoreboardMaterials.end()) Self().Require<engine::MeshRenderer>().material = entry->material;
}
