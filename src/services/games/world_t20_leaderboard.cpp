/*
 * Fills a daily board from two separate requests, one for the best scores and one for the player's
 * own. The results are left in maps shared by all boards, keyed by leaderboard, and the callbacks
 * read them from there. The leader has a fixed row, and the rest go into the grid if there is one.
 */
#include "services/games/world_t20_leaderboard.h"

#include "services/google_play_games_functions.h"
#include "services/gpg_str.h"

namespace {

void Fill(UI_WorldT20BatterStats& row, const GooglePlayGamesFunctions::ScoreWithUser& entry) {
    row.Self().SetActive(true);
    row.SetData(entry.profile.userName, entry.score);
}

}  // namespace

const std::string& WorldT20Leaderboard::IdOf(BatterLeaderboard board) {
    switch (board) {
        case BatterLeaderboard::IPL2016: return GPGStr::leaderboard_IPL2016Batters;
        case BatterLeaderboard::IPL2022: return GPGStr::leaderboard_IPL2022Batters;
        case BatterLeaderboard::WorldT202022: return GPGStr::leaderboard_WorldT202022Batters;
        // Covers WorldT202016, and would also catch a board added to the enum without a case here.
        default: return GPGStr::leaderboard_WorldT20Batters;
    }
}

void WorldT20Leaderboard::OnStart() {
    leaderboardID = IdOf(thisLeaderboard);
    GooglePlayGamesFunctions::LoadWorldT20LeaderboardData(leaderboardID, Guard([this] { LoadHighScores(); }),
                                                          Guard([this] { LoadUserScore(); }));
    // The player's row stays hidden unless LoadUserScore finds a score to put in it.
    ShowRow(kOwn, false);
    ShowGrid(false);
}

void WorldT20Leaderboard::LoadHighScores() {
    const auto& top = GooglePlayGamesFunctions::topPlayersToday[leaderboardID];
    const bool usesGrid = top.size() > 1 && gridLayoutMassiveList;
    if (emptyNotice) emptyNotice->SetActive(top.empty());
    ShowRow(kFirst, false);
    ShowRow(kSecond, false);
    ShowGrid(usesGrid);

    if (!top.empty()) Fill(*batterStats[kFirst], top[0]);
    if (usesGrid) {
        // Rows copied by an earlier call are hidden, not removed, so a repeated load does not show
        // them beside the new ones.
        for (engine::Object* earlier : gridLayoutMassiveList->Children()) earlier->SetActive(false);
        // With 4 scores, top[0] is in the first row and top[1] to top[3] each get a copy. Without
        // a grid, only top[1] is shown besides the leader.
        for (size_t place = 1; place < top.size(); ++place) {
            // The template was hidden above. Fill switches the copy on.
            engine::Object& copy = batterStats[kSecond]->Self().Copy(gridLayoutMassiveList.Get());
            Fill(copy.Require<UI_WorldT20BatterStats>(), top[place]);
        }
    } else if (top.size() > 1) {
        Fill(*batterStats[kSecond], top[1]);
    }
}

void WorldT20Leaderboard::LoadUserScore() {
    const auto& own = GooglePlayGamesFunctions::myHighScoreToday;
    if (const auto entry = own.find(leaderboardID); entry != own.end())
        Fill(*batterStats[kOwn], entry->second);
}

void WorldT20Leaderboard::ShowRow(Row row, bool shown) {
    batterStats[row]->Self().SetActive(shown);
}

void WorldT20Leaderboard::ShowGrid(bool shown) {
    if (gridLayoutMassiveList) gridLayoutMassiveList->SetActive(shown);
}
