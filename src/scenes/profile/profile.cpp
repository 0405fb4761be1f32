/*
 * Builds the profile screen: the player card on the left and five tabbed pages beside it. The
 * statistics and codes pages are made here, the other three come from the honours code. Each page
 * is built at once under the same box, and the tabs switch between them by position. Two pages
 * rely on components that share an object: the statistics label is filled by one and highlighted
 * by another, and the code form is driven by ApplyCreditCode.
 */
#include <utility>

#include "art/sounds.h"
#include "art/ui/kit.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "profile/apply_credit_code.h"
#include "profile/displays/profile_labels.h"
#include "profile/player_data.h"
#include "scenes/profile/honours.h"
#include "scenes/profile/player_card.h"
#include "scenes/profile/profile_scenes.h"

namespace scenes {
namespace {

using engine::Object;

/// Picks out what follows the colon of each line, once its label has been filled.
class HighlightFigures : public engine::Component {
public:
    // Waits, frame by frame, until another component has filled the label, then marks up the text
    // once. "Runs: 120" becomes "Runs:" followed by " 120" in bold and ink colour.
    void OnLateUpdate() override {
        std::string& text = Self().Require<engine::Text>().text;
        if (text.empty()) return;
        // std::exchange takes the old text out, so the same string can be built up again line by
        // line.
        for (const std::string& line : engine::Split(engine::Trim(std::exchange(text, "")), '\n')) {
            // Where a line has no colon, find returns npos, and adding 1 wraps it to 0: the whole
            // line is then treated as the figure.
            const size_t figure = line.find(':') + 1;
            if (!text.empty()) text += '\n';
            text += line.substr(0, figure) + "<b>" + engine::Colored(line.substr(figure), art::kInk) + "</b>";
        }
        // Switching off keeps the markup from being applied to its own result in the next frame.
        // Text put in the label later is not highlighted.
        SetEnabled(false);
    }
};

Object& AddStatisticsTab(Object& parent) {
    const PlayerStats& stats = *PlayerData::statistics;
    auto section = art::Section(parent, "Lifetime batting");
    auto headlines = art::Grid(section, 4, art::kSmallGap);
    // Only the first entry names std::pair; the list takes its element type from it, and the other
    // entries are converted to that.
    for (const auto& [caption, figure] : {std::pair{"MATCHES", stats.matchesComplete},
                                          {"RUNS", stats.overallRuns},
                                          {"SIXES", stats.overallSixes},
                                          {"HIGH SCORE", stats.highestScore}}) {
        auto tile = art::ListRow(headlines).AsStack().Height(108);
        art::Stat(tile, caption, engine::Grouped(figure), 56).Ink(art::kAccent);
    }

    auto book = art::Shape(section, art::kNight.WithAlpha(0.55f)).Fill().Round(art::kRadius).Pad({24, 12});
    auto lines = art::Paragraph(book, "").Fill();
    lines->format.lineSpacing = 1.65f;
    lines.With<GetStatistics>()->text = lines;
    // This has to be on the same object as the label, because HighlightFigures looks for the text
    // on its own object.
    lines.With<HighlightFigures>();
    if (stats.ToString().empty()) lines.Centered();
    return section;
}

// The answer starts hidden. The caller hands it to ApplyCreditCode, which has the reference it
// needs to show it.
art::Node<> AddAnswer(Object& parent, std::string icon, engine::Color color, std::string words) {
    auto answer = art::Row(parent, 12).Justify(engine::Align::Center).Hidden();
    art::Icon(answer, std::move(icon), 26, color);
    art::Label(answer, std::move(words)).Ink(color);
    return answer;
}

Object& AddCodesTab(Object& parent) {
    auto section = art::Section(parent, "Credit codes");
    auto form = art::Column(art::Box(section).Fill()).At(engine::kMiddle).Width(640);
    art::Picture(form, "pictures/credit.svg", 130);
    art::Heading(form, "Got a gift code?", 48).Centered();
    art::Paragraph(form, "Each code pays once. Capitals and dashes make no difference.").Centered();

    auto panel = form.With<ApplyCreditCode>();
    // Shared by the submit event of the field and the button, so both behave alike. The chime
    // depends on Trigger() having shown or hidden the accepted answer by the time it returns. The
    // panel's fields are set further down, which is early enough because this runs only on input.
    const auto redeem = [panel] {
        panel->Trigger();
        if (panel->acceptedCode->IsActiveSelf()) art::PlayEffect(art::Sound::Chime);
    };
    auto entry = art::Row(form);
    auto field = art::TextInput(entry, "XXXX-XXXX-XXXX", "code").Fill();
    field->onSubmit.Subscribe(*panel, redeem);
    panel->codeField = field;
    art::PrimaryButton(entry, "REDEEM", "continue", art::icon::kGift).OnClick(redeem);

    // Both answers share one box of fixed height, so the form does not move when either appears.
    auto answers = art::Box(form).Height(56);
    panel->invalidCode = AddAnswer(answers, art::icon::kWarning, art::kBad,
                                   "That code is not valid, or has been used already.");
    auto accepted = AddAnswer(answers, art::icon::kCheck, art::kGood, "Code accepted! You receive");
    panel->acceptedCode = accepted;
    panel->rewardAmount = art::Heading(accepted, "", 40).Ink(art::kGold);
    return section;
}

}  // namespace

void BuildProfile(engine::Scene& scene) {
    const art::Page page(scene, "PROFILE", {.back = "Menu"});
    auto columns = art::Row(page.body).Fill();
    AddPlayerCard(columns);

    auto pages = art::Box(columns).Fill();
    auto tabs = art::Tabs(page.topBar, {"STATISTICS", "ACHIEVEMENTS", "TROPHIES", "CHAMPIONSHIP", "CODES"});
    // The pages must stand in the same order as the captions above. The first one is selected only
    // after the pages have been assigned.
    tabs->pages = {AddStatisticsTab(pages), AddAchievementsTab(pages), AddTrophiesTab(pages),
                   AddChampionshipTab(pages), AddCodesTab(pages)};
    tabs->Select(0);
}

}  // namespace scenes
