/*
 * Fills a list with one button row per cricketer by copying a hidden template, and raises onChosen
 * with the id of the row that is tapped. SetListFilter rebuilds the whole list: old rows go, the
 * view returns to the start, and new rows are added.
 */
#include "frontend/roster/create_player_list.h"

#include "data/download_teams_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kPrefix = "Players_";

DownloadTeamsData::Cricketers CricketersOf(std::string_view country) {
    // Otherwise only the career fills the cache, and the list would be empty until that had been opened.
    if (DownloadTeamsData::GetAllCricketers("All").empty()) DownloadTeamsData::MakeAllCricketers("All");
    return DownloadTeamsData::GetAllCricketers(country);
}

}  // namespace

void CreatePlayerList::SetListFilter(const std::string& filter) {
    typeOfList = std::string(kPrefix) + filter;
    Fill();
}

void CreatePlayerList::Fill() {
    // A type without the prefix leaves the present rows as they are.
    if (!typeOfList.starts_with(kPrefix)) return;
    templateText->Self().SetActive(false);
    // The loop runs over a copy of the children, so destroying rows cannot disturb it. The
    // template was hidden just before, so the active test spares it.
    for (engine::Object* row : std::vector(Self().Children())) {
        if (row->IsActiveSelf() && row->Get<engine::Button>()) row->Destroy();
    }
    if (auto* scroll = Self().Get<engine::ScrollView>()) scroll->ScrollTo(0);

    // The prefix is 8 characters long, so "Players_All" asks for "All".
    for (const auto& cricketer : CricketersOf(typeOfList.substr(kPrefix.size()))) {
        engine::Object& row = templateText->Self().Copy(&Self());
        row.name = "Cricketer_" + std::to_string(cricketer->id);
        const auto texts = row.GetAllInChildren<engine::Text>();
        // The template needs at least three texts, or at throws.
        texts.at(0)->text = cricketer->FullName();
        texts.at(1)->text = std::to_string(cricketer->GetBattingOvr());
        texts.at(1)->color = Cricketer::GetStatColor(cricketer->GetBattingOvr());
        texts.at(2)->text = "#" + std::to_string(cricketer->kitNumber);
        // The id is captured by value because the click comes long after this loop has ended.
        row.Require<engine::Button>().onClick.Subscribe(*this,
                                                        [this, id = cricketer->id] { onChosen.Raise(id); });
        row.SetActive(true);
    }
}
