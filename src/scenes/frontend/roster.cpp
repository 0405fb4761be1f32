/*
 * Builds the roster page as three columns: countries, cricketers of the chosen country, and
 * details of one cricketer. Choosing a country filters the list and shows that country's first
 * cricketer; choosing a row sends its id to RosterDetail::Show. BuildRoster makes the list first,
 * then the detail column that refers to it, and last the countries, whose callback uses both.
 */
#include "art/ui/kit.h"
#include "data/d_cricketer.h"
#include "data/download_teams_data.h"
#include "data/master_list.h"
#include "frontend/roster/create_player_list.h"
#include "scenes/common/character_picture.h"
#include "scenes/common/stats_card.h"
#include "scenes/common/top_bar.h"
#include "scenes/frontend/frontend_scenes.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Ref;

// Stands in for a nation's name in the list filter and in GetAllCricketers, and is the first entry
// in the names that AddCountries collects.
constexpr const char* kEveryCountry = "All";

// Searches the teams for one whose name equals the country exactly, so a difference in spacing
// counts as no match. A country without a team gets a plain paper-coloured kit.
Team::Kit NationalKit(const std::string& country) {
    for (const auto& [id, team] : MasterList::teamDatabase) {
        if (team->info->name == country) return team->kit;
    }
    return {art::kPaper, art::kPaper, art::kPaper};
}

/// The card of whichever cricketer was tapped last, or else of the first in the list.
class RosterDetail : public engine::Component {
public:
    // BuildRoster fills these in after adding the component. Show uses them without checking, so
    // they must be set before OnStart runs.
    Ref<CreatePlayerList> list;
    Ref<SetPlayerStatsCard> card;
    Ref<UI_CharacterDesign> figure;
    Ref<engine::Image> flag;
    Ref<engine::Text> country, hands;

    void Show(int id) {
        const auto cricketer = DownloadTeamsData::MakeCricketer(id);
        card->SetCardData(*cricketer);
        country->text = cricketer->nationality;
        hands->text = std::string(cricketer->bat_RightHanded ? "RIGHT" : "LEFT") + "-HAND BAT\n" +
                      (cricketer->bowl_RightHanded ? "RIGHT" : "LEFT") + "-ARM BOWLER";
        const auto nationality = ParseNationality(cricketer->nationality);
        // The nationality is text and may not parse as a known one; the picture name is then
        // cleared, so that the last cricketer's flag doesn't stay.
        flag->picture = nationality ? FlagPicture(*nationality) : "";
        const Team::Kit kit = NationalKit(cricketer->nationality);
        // The shirt and trousers change with the country, while the figure's present skin and hair
        // colours are passed back in unchanged.
        figure->Set(kit.shirt, kit.trousers, figure->skin->color, figure->hair->color);

        // The old row loses its highlight before the new one is looked up by name, for example
        // "Cricketer_7" for id 7. The lookup may find nothing, so the row is tested both here and
        // after the search.
        if (chosenRow_) art::Highlight(*chosenRow_, false);
        chosenRow_ = list->Self().Find("Cricketer_" + std::to_string(id));
        if (chosenRow_) art::Highlight(*chosenRow_);
    }

    // A nation with no cricketers leaves the previous card, figure and highlight as they were.
    void ShowFirstOf(const std::string& nation) {
        const auto cricketers = DownloadTeamsData::GetAllCricketers(nation);
        if (!cricketers.empty()) Show(cricketers.front()->id);
    }

    void OnStart() override { ShowFirstOf(kEveryCountry); }

private:
    Ref<Object> chosenRow_;
};

/// As the roster spells them: "SouthAfrica" gains a space and "UAE" does not.
std::string CountryName(DCricketer::eNationality nationality) {
    std::string name;
    for (const char letter : ToString(nationality)) {
        // A space goes in where a capital follows a small letter. In "SouthAfrica" the A comes
        // after h, giving "South Africa"; in "UAE" the A comes after a capital U, so nothing is
        // added.
        if (std::isupper(letter) && !name.empty() && std::islower(name.back())) name += ' ';
        name += letter;
    }
    return name;
}

void AddCountries(Object& parent, RosterDetail& detail) {
    auto countries = art::ScrollList(parent).With<art::Choice>();
    // An option's index is also its place here: "All" is 0, and the nationality with value n is at
    // n + 1. Rows and names must therefore be added in step.
    std::vector<std::string> names{kEveryCountry};
    auto all = art::ListButton(countries, "country_All");
    art::Icon(all, art::icon::kGlobe, 30, art::kMuted).Width(42);
    art::Label(all, "All countries").Fill();
    // The loop counts through the values up to Nepal, so a nationality placed after it in the enum
    // would get no row.
    for (int index = 0; index <= static_cast<int>(DCricketer::eNationality::Nepal); ++index) {
        const auto nationality = static_cast<DCricketer::eNationality>(index);
        auto row = art::ListButton(countries, "country_" + ToString(nationality));
        art::Picture(row, FlagPicture(nationality)).Size(42, 28).Round(3);
        art::Label(row, names.emplace_back(CountryName(nationality))).Fill();
    }

    countries->dress = art::Highlight;
    for (int index = 0; index < std::ssize(names); ++index)
        countries->Option(index).SetAction([choice = Ref(*countries), index] { choice->Choose(index); });
    // The names are copied into the callback because the local vector is gone by the time a
    // country is chosen. The filter is set first, since Show then looks for a row in the list.
    countries->onChosen.Subscribe(detail, [&detail, names](int index) {
        detail.list->SetListFilter(names.at(index));
        detail.ShowFirstOf(names.at(index));
    });
}

Ref<CreatePlayerList> AddPlayerList(Object& parent) {
    auto list = art::ScrollList(parent, "No cricketers to show", art::icon::kTeam).With<CreatePlayerList>();
    // A hidden row with empty texts, which the list receives as its template.
    auto row = art::ListButton(list, "template").Hidden();
    art::Label(row, "").Fill();
    art::Rating(row);
    art::Heading(row, "", 26).Ink(art::kMuted).Width(48).RightAligned();
    list->templateText = row;
    return list;
}

}  // namespace

void BuildRoster(engine::Scene& scene) {
    const art::Page page(scene, "PLAYERS", {.back = "Menu"});
    AddTopBar(page);
    auto columns = art::Row(page.body).Fill();
    auto countries = art::Section(columns, "Country").Width(300);
    auto players = art::Section(columns, "Cricketers").Fill();
    art::Caption(players.Part<engine::Widget>("header"), "BATTING  /  SHIRT");
    const Ref<CreatePlayerList> list = AddPlayerList(players);

    // Added after the list, so that it starts when the rows are there.
    auto detail = art::Column(columns).Width(390).With<RosterDetail>();
    detail->list = list;
    detail->card = AddStatsCard(detail, CardFace::Both);
    auto origin = art::Panel(detail).Fill().AsRow();
    detail->figure = AddCharacterPicture(origin);
    auto facts = art::Column(origin, 10).Fill().Justify(engine::Align::Center);
    detail->flag = art::Picture(facts, "").At(engine::kMiddleLeft).Size(96, 64).Round(6);
    detail->country = art::Heading(facts, "");
    detail->hands = art::Caption(facts, "");

    list->onChosen.Subscribe(*detail, &RosterDetail::Show);
    AddCountries(countries, *detail);
}

}  // namespace scenes
