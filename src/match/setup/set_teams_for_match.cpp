/*
 * Settles which two teams face each other and puts them where play reads them. The routine behind
 * OnStart ends in TrySetup, which takes the sides from the sequence's match, a prepared match, the
 * trial pool, the saved fixture or the campaign. The two pool methods also fill what IncreaseIndex
 * cycles through, and Trigger carries the competition's sides into MatchData::match.
 */
#include "match/setup/set_teams_for_match.h"

#include "career/campaign.h"
#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "data/master_list.h"
#include "data/setup_master_team_list.h"
#include "profile/player_data.h"

namespace {

bool IsScenario() {
    return PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence;
}

// Null both without a save and when the save has no current match, so callers need one test.
std::shared_ptr<Match> CurrentFixture() {
    return TournamentData::saveData ? TournamentData::saveData->GetCurrentMatch() : nullptr;
}

}  // namespace

engine::Routine SetTeamsForMatch::SetUpWhenReady() {
    if (!SetupMasterTeamList::isSetup) co_await engine::NextFrame();
    TrySetup();
}

void SetTeamsForMatch::TrySetup() {
    if (!IsScenario()) {
        ChooseForTournament();
    } else if (SeqData::sequence && SeqData::sequence->LastPlayedMatch()) {
        chasing = SeqData::sequence->LastPlayedMatch()->chasing;
        defending = SeqData::sequence->LastPlayedMatch()->defending;
    }
    // Set even when no source gave any sides, so whoever waits for it must still test chasing for
    // null.
    hasLoaded = true;
}

void SetTeamsForMatch::ChooseForTournament() {
    const auto& save = TournamentData::saveData;
    // The order of the cases decides: a prepared match counts only when there is no fixture, and
    // the campaign's sides come last.
    if (!CurrentFixture() && MatchData::match && !setTeamsOurselves) {
        chasing = MatchData::match->chasing;
        defending = MatchData::match->defending;
    } else if (!importPool.empty() && (!save || setTeamsOurselves)) {
        ChooseFromTrialPool();
    } else if (save && save->hasSetData && !setTeamsOurselves) {
        ChooseFromFixture();
    } else if (QN::Campaign::myTeam && QN::Campaign::theirTeam) {
        chasing = QN::Campaign::myTeam;
        defending = QN::Campaign::theirTeam;
    }
}

void SetTeamsForMatch::ChooseFromTrialPool() {
    pool.clear();
    for (const auto& team : importPool) pool.push_back(std::make_shared<TournamentTeam>(team->info));
    if (chasing) LoadTeam(true, 0);
    if (defending) LoadTeam(false, 1);
    Trigger();
}

void SetTeamsForMatch::ChooseFromFixture() {
    pool = TournamentData::saveData->GetMatchTeams();
    chasing = CurrentFixture()->chasing;
    defending = CurrentFixture()->defending;
    for (int i = 0; i < std::ssize(pool); ++i) {
        // Compares IDs, so entries that are separate objects for the same team still match.
        // IncreaseIndex needs both positions to keep the sides apart.
        if (pool[i]->team->ID == chasing->team->ID) {
            teamIndex[0] = i;
        } else if (pool[i]->team->ID == defending->team->ID) {
            teamIndex[1] = i;
        }
    }
}

void SetTeamsForMatch::IncreaseIndex(bool isChase, int amount) {
    const int count = static_cast<int>(pool.size());
    if (count < 2) return;
    const int other = teamIndex[isChase ? 1 : 0];
    // The second % brings negative steps back into range: with 4 teams, -1 % 4 is -1, and (-1 + 4)
    // % 4 is 3. Stepping by 1 from 2 while the other side holds 3 lands on (3 + 1) % 4 = 0.
    const int next = ((teamIndex[isChase ? 0 : 1] + amount) % count + count) % count;
    LoadTeam(isChase, next == other ? (other + 1) % count : next);
}

void SetTeamsForMatch::LoadTeam(bool isChase, int index) {
    const auto& entry = (isChase ? chasing : defending) = pool.at(index);
    teamIndex[isChase ? 0 : 1] = index;
    if (const auto team = MasterList::GetTeam(entry->team->ID)) team->Load(false);
}

void SetTeamsForMatch::Trigger() {
    if (IsScenario()) {
        if (SeqData::sequence) MatchData::match = SeqData::sequence->LastPlayedMatch();
    } else if (const auto fixture = CurrentFixture(); fixture && MatchData::match) {
        MatchData::match->chasing = fixture->chasing;
        MatchData::match->defending = fixture->defending;
    }
}
