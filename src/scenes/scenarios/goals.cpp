/*
 * Builds the views of a scenario's goals: a column for setup, a strip, and a strip that celebrates
 * newly won stars. The builders store stars, ticks and labels in a UI_StarredMatchDetails, and Set
 * is called once they are in place. For a judged match, AddJudgedGoals remembers the old star
 * count, and StarCeremony later counts up from it to the new one.
 */
#include "scenes/scenarios/goals.h"

#include "art/sounds.h"
#include "art/ui/entrance.h"
#include "art/ui/kit.h"
#include "competitions/sequence_matches_data.h"

namespace scenes {
namespace {

// Appends one tick and one text, so the same position in goalTicks and starTexts belongs to the
// same row. The tick is hidden at first.
art::Node<engine::Image> AddGoal(engine::Object& parent, UI_StarredMatchDetails& details, float fontSize) {
    auto row = art::ListRow(parent, "goal").Height(44).Gap(10).Pad({10, 0});
    auto box = art::Shape(row, art::kNight).Size(26, 26).Round(13).Outline(art::kLine, 1);
    auto tick = art::Shape(box, art::kGood).Named("tick").Round(13).Hidden();
    art::Icon(tick, art::icon::kCheck, 16, art::kNight).At(engine::kMiddle);
    details.goalTicks.push_back(tick);
    auto words = art::Paragraph(row, "", fontSize).Ink(art::kInk).Fill();
    words->format.lineSpacing = 1.15f;
    details.starTexts.push_back(words);
    return row;
}

// Needs `details` and `starsBefore` to be set before OnStart, which AddJudgedGoals does directly
// after adding it.
class StarCeremony : public engine::Component {
public:
    engine::Ref<UI_StarredMatchDetails> details;
    int starsBefore = 0;

    void OnStart() override { Run(Award()); }

private:
    static constexpr float kSecondsApart = 0.45f;

    engine::Routine Award() {
        // With one star before and three now, LightStars is called with 1 and then 2, each
        // followed by a wait of 0.45 seconds and a chime, and finally with 3. If nothing was
        // gained, the loop is skipped and only the last call is made.
        const auto scenario = SeqData::sequence->GetCurrentMatch();
        // The result is written back as the scene starts.
        co_await engine::NextFrame();
        // Fills the view again, now with the result. bestStar is also read after the wait, whereas
        // starsBefore holds the earlier value.
        details->Set(*scenario);
        for (int lit = starsBefore; lit < scenario->bestStar; ++lit) {
            LightStars(details->starImages, lit);
            co_await engine::Seconds(kSecondsApart);
            art::PlayEffect(art::Sound::Chime);
        }
        LightStars(details->starImages, scenario->bestStar);
    }
};

}  // namespace

// Each slot is an empty star with a full one laid over it, hidden. The full ones are returned from
// left to right, so an index in the vector is a position in the row.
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
    // starImages is replaced here, but AddGoal appends to the other lists, so give each details
    // object only one set of goals.
    details.starImages = AddStarSlots(header, 36);
    for (int i = 0; i < StarredMatch::kMostStars; ++i) AddGoal(column, details, 18);
    return column;
}

// Unlike AddGoalList, this creates the details component itself, on the strip, and returns it for
// the caller to fill with Set.
art::Node<UI_StarredMatchDetails> AddGoalStrip(engine::Object& parent, float starSize) {
    auto strip = art::Row(parent, art::kSmallGap).Named("goals").With<UI_StarredMatchDetails>();
    strip->starImages = AddStarSlots(art::Box(strip).Fit().Pad({8, 0}), starSize);
    for (int i = 0; i < StarredMatch::kMostStars; ++i)
        AddGoal(strip, *strip, 17).Fill().Height(48).Outline(art::kLine, 1);
    return strip;
}

// Stores the two labels in the details, so it has to run before Set is called on them.
art::Node<> AddTerms(engine::Object& parent, UI_StarredMatchDetails& details) {
    auto column = art::Column(parent, 0).Named("terms");
    art::Caption(column, "TO WIN");
    details.objective = art::Heading(column, "", 40).Ink(art::kAccent);
    details.limits = art::Paragraph(column, "", 17).Ink(art::kInk);
    return column;
}

void AddJudgedGoals(engine::Object& parent) {
    const auto strip = AddGoalStrip(art::Panel(parent).Pad({10, 8}), 50);
    const StarredMatch& scenario = *SeqData::sequence->GetCurrentMatch();
    // Shows the state from before the result, which the ceremony then builds on.
    strip->Set(scenario);
    for (const auto& star : strip->starImages)
        art::AddEntrance(star->Self(), {.scale = engine::Vec2(2.6f), .seconds = 0.35f});
    const auto ceremony = strip.With<StarCeremony>();
    ceremony->details = strip;
    // Copies the count now, because bestStar may have risen by the time the ceremony reads it.
    ceremony->starsBefore = scenario.bestStar;
}

}  // namespace scenes
