/*
 * Opens the roster and checks that the full list and the lists of the countries agree on 667
 * cricketers, counting rows by the prefix of their button names.
 */
#include "data/download_teams_data.h"
#include "journeys/journey.h"

namespace test {
namespace {

using RosterJourney = Journey;

TEST_F(RosterJourney, BrowsesEveryoneAndThenEachCountry) {
    const auto rows = [&] {
        return std::ranges::count_if(player.Buttons(),
                                     [](const auto& name) { return name.starts_with("Cricketer_"); });
    };
    player.Tap({"roster", "Cricketer_667"});
    EXPECT_EQ(rows(), 667);
    EXPECT_TRUE(player.Shows(std::to_string(DownloadTeamsData::MakeCricketer(667)->bowl_Speed) + " kph"));

    long listed = 0;
    for (const std::string& button : player.Buttons()) {
        // The button for all countries is left out, as it would add everyone a second time.
        if (!button.starts_with("country_") || button == "country_All") continue;
        player.Tap(button);
        EXPECT_GT(rows(), 0) << button;
        // A single cricketer missing from the countries, or listed under two, would move the sum
        // away from 667.
        listed += rows();
    }
    EXPECT_EQ(listed, 667);
    player.Tap("back");
    player.WaitForScene("Menu");
}

}  // namespace
}  // namespace test
