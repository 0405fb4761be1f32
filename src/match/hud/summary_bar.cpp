/*
 * Switches the summary panels on and off and runs their timer. A banner shows the panel for its
 * type, a card fills the numbered lines, and both set `isShowing` and the time left, which the
 * update counts down. Only the card's panel is hidden when time runs out, so successive banners
 * can be up together unless a case hides the earlier ones.
 */
#include "match/hud/summary_bar.h"

#include "engine/scene/clock.h"

namespace {

using Panel = engine::Ref<engine::Object>;

void Hide(std::initializer_list<Panel> panels) {
    for (const Panel& panel : panels) {
        if (panel) panel->SetActive(false);
    }
}

void Show(const Panel& panel) {
    if (panel) panel->SetActive(true);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SummaryBar::Reset() {
    // The time left is not cleared, which does no harm: it is read only while `isShowing` is set,
    // and both display methods set it afresh.
    isShowing = false;
    Hide({summaryParent, summaryParent_Boundaries, summaryParent_Runs, summaryParent_Wickets,
          summaryParent_Wides, summaryParent_NewOver, summaryParent_Celebrate, summaryParent_NewBatter,
          hideSummaryButton});
}

void SummaryBar::DisplayText(const std::string& text, SummaryType type) {
    switch (type) {
        // There is no panel for this type, but the steps after the switch still write the text and
        // start the timer.
        case SummaryType::None: break;
        case SummaryType::Wicket: Show(summaryParent_Wickets); break;
        case SummaryType::Wides: Show(summaryParent_Wides); break;
        case SummaryType::Runs:
            Show(summaryParent_Runs);
            Write(text_Runs, text);
            break;
        case SummaryType::Boundaries:
            Show(summaryParent_Boundaries);
            Write(text_Boundaries, text);
            break;
        case SummaryType::NewOver:
            // The last ball's panel may still be up when the over changes, so it makes way here. A
            // wicket's panel is left as it is.
            Hide({summaryParent_Boundaries, summaryParent_Runs, summaryParent_Wides});
            Show(summaryParent_NewOver);
            break;
        case SummaryType::Century:
        case SummaryType::HalfCentury:
            Hide({summaryParent_Boundaries, summaryParent_Runs});
            Show(summaryParent_Celebrate);
            // The caller's text does not reach this label; it goes to `summaryText` alone.
            Write(text_Celebrate, type == SummaryType::Century ? "Century" : "Half-Century");
            break;
        case SummaryType::NewBatter:
            Hide({summaryParent_Boundaries, summaryParent_Runs, summaryParent_Celebrate});
            Show(summaryParent_NewBatter);
            break;
    }
    Write(summaryText, text);
    Show(hideSummaryButton);
    isShowing = true;
    showTime_ = showDuration;
}

void SummaryBar::DisplayTexts(const std::vector<std::string>& lines, float duration) {
    // Stops at the shorter list: eight lines with six labels fill six, and labels beyond the last
    // line keep their old text.
    for (size_t i = 0; i < lines.size() && i < summaryTexts.size(); ++i) Write(summaryTexts[i], lines[i]);
    Show(summaryParent);
    isShowing = true;
    // Only -1 picks the default. A duration of 0 takes the card down at the next update.
    showTime_ = duration == -1 ? showDuration : duration;
}

void SummaryBar::OnUpdate() {
    if (!isShowing) return;
    // The card goes on the update after the one that uses up the time, so it is still there for
    // the frame in which the count reaches zero.
    if (showTime_ > 0) {
        showTime_ -= engine::Time::Delta();
    } else {
        isShowing = false;
        Hide({summaryParent});
    }
}
