/*
 * Builds the scrolling batting card and the one row that serves as its pattern.
 */
#include "scenes/common/scorecard.h"

#include "art/ui/kit.h"

namespace scenes {

art::Node<ScorecardListBatting> AddScorecard(engine::Object& parent) {
    auto card = art::ScrollList(parent, "Nobody has batted yet").Gap(3).With<ScorecardListBatting>();
    card->notOutColor = art::kControl;

    // Hidden because it is only the template. Fixed widths for the number and the score keep the
    // columns in line, while name and dismissal share the rest.
    auto row = art::ListRow(card).Height(34).Pad({12, 0}).Round(6).Hidden().With<BatterCardScoreboard>();
    row->index = art::Label(row, "", 16).Width(24).Ink(art::kMuted);
    row->name = art::Label(row, "", 18).Bold().Fill();
    row->howOut = art::Label(row, "", 16).Ink(art::kMuted).Fill();
    row->score = art::Heading(row, "", 26).Width(84).RightAligned();
    card->rowTemplate = row;
    return card;
}

}  // namespace scenes
