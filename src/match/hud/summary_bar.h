#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

/// Shows one banner, or one card of several lines, and times it out.
class SummaryBar : public engine::Component {
public:
    enum class SummaryType {
        None,
        Wicket,
        Runs,
        Boundaries,
        Wides,
        NewOver,
        Century,
        HalfCentury,
        NewBatter
    };

    float showDuration = 3;

    // Any of these may be left unwired.
    engine::Ref<engine::Text> summaryText;
    /// The panel of a card.
    engine::Ref<engine::Object> summaryParent;
    engine::Ref<engine::Object> summaryParent_Boundaries, summaryParent_Runs, summaryParent_Wickets,
        summaryParent_Wides, summaryParent_NewOver, summaryParent_Celebrate, summaryParent_NewBatter;
    engine::Ref<engine::Text> text_Boundaries, text_Runs, text_Celebrate;
    std::vector<engine::Ref<engine::Text>> summaryTexts;
    /// The tap-to-continue control, shown with every banner.
    engine::Ref<engine::Object> hideSummaryButton;

    /// A banner's panel outlasts this, until the next `Reset`.
    bool isShowing = false;

    void Reset();
    void DisplayText(const std::string& text, SummaryType type);
    /// A `duration` of -1 stands for `showDuration`.
    void DisplayTexts(const std::vector<std::string>& lines, float duration);

    void OnCreate() override { Reset(); }
    void OnUpdate() override;

private:
    float showTime_ = -1;
};
