#include "scenes/scenarios/goals.h"

#include "art/ui/kit.h"

namespace scenes {

std::vector<engine::Ref<engine::Image>> AddStarSlots(engine::Object& parent, float size) {
    auto row = art::Row(parent, size / 10).Named("stars").Size(engine::kFit, size);
    std::vector<engine::Ref<engine::Image>> stars;
    for (int i = 0; i < StarredMatch::kMostStars; ++i) {
        auto slot = art::Picture(row, "pictures/star_empty.svg", size);
        stars.push_back(art::Picture(slot, "pictures/star.svg", size).Named("star").Hidden());
    }
    return stars;
}

art::Node<> AddGoalList(engine::Object& parent, UI_StarredMatchDetails& details) {
    auto column = art::Column(parent, 6).Named("goals");
    auto header = art::Row(column).Height(40);
    art::Caption(header, "STAR GOALS").Fill();
    details.starImages = AddStarSlots(header, 36);
    for (int i = 0; i < StarredMatch::kMostStars; ++i) {
        auto row = art::ListRow(column, "goal").Height(44).Gap(12).Pad({12, 0});
        auto box = art::Shape(row, art::kNight).Size(26, 26).Round(13).Outline(art::kLine, 1);
        auto tick = art::Shape(box, art::kGood).Named("tick").Round(13).Hidden();
        art::Icon(tick, art::icon::kCheck, 16, art::kNight).At(engine::kMiddle);
        details.goalTicks.push_back(tick);
        details.starTexts.push_back(art::Label(row, "", 18).Fill());
    }
    return column;
}

art::Node<UI_StarredMatchDetails> AddScenarioBrief(engine::Object& parent) {
    auto brief = art::Column(parent, 2).Named("scenario").With<UI_StarredMatchDetails>();
    brief->title = art::Heading(brief, "", 28).Ink(art::kMuted);
    brief->objective = art::Heading(brief, "", 40).Ink(art::kAccent);
    brief->limits = art::Label(brief, "", 17);
    AddGoalList(brief, *brief).Margin({0, 8, 0, 0});
    return brief;
}

}  // namespace scenes
