/*
 * Remembers the batter named by the last button and hands that shared object to a list slot and
 * its card.
 */
#include "match/setup/slog_fest_setup.h"

#include "data/download_teams_data.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "frontend/widgets/set_player_stats_card.h"

void SlogFestSetup::GetBatterFromButtonName(const engine::Button& button) {
    const int number = DownloadTeamsData::ConvertString(engine::Split(button.Self().name, '_').at(1));
    chosenBatter_ = DownloadTeamsData::MakeCricketer(number);
}

// With two batters, index 5 appends at 2, while the card is still looked up at 5.
void SlogFestSetup::SetBatter(size_t index) {
    if (!chosenBatter_) return;
    (index < batters.size() ? batters[index] : batters.emplace_back()) = chosenBatter_;
    if (index < batterCards.size()) batterCards[index]->SetCardData(*chosenBatter_);
}
