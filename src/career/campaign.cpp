/*
 * Runs a career: the squad, the place in the season, the next opponent and the rewards. Setup
 * wipes the state and deals a first squad, StartMatch draws an opponent and wraps both sides in a
 * small tournament, and WonMatch moves the season on. The player's own team is built on demand
 * from the squad and cached, so code that changes the squad has to drop the cache, as SwapPlayer
 * does. The tournament is held both here and in TournamentData, which is how the rest of the match
 * flow shares it.
 */
#include "career/campaign.h"

#include <algorithm>
#include <stdexcept>

#include "career/daily_challenge_system.h"
#include "competitions/tournament_save_data.h"
#include "data/master_list.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"

namespace QN {
namespace {

constexpr int kFirstOpponentClub = 50;
constexpr int kLastOpponentClub = 56;
/// From here up there are too few Indian cricketers to promise four in every side.
constexpr int kIndiaQuotaBelowOverall = 84;
constexpr int kIndiaQuota = 4;
constexpr int kOpponentHeadStart = 4;
constexpr int kFirstLongSeason = 5;

const PackRequest kStarterPack{.maxPlayers = TeamInfo::kPlayersInSide,
                               .maxOverall = 60,
                               .goodRange = 1,
                               .country = "India",
                               .requiredCountry = kIndiaQuota,
                               .batters = 5,
                               .bowlers = 5,
                               .keepers = 1,
                               .adjustToMatchTeamOverall = true};

// With the quota off, the country is "All" and none are required.
PackRequest OpponentPack(const MatchRequest& request) {
    return {.maxPlayers = TeamInfo::kPlayersInSide,
            .maxOverall = request.targetOvr,
            .guaranteeGood = request.reqGoodPlayers,
            .goodRange = 8,
            .country = request.useIndiaQuota ? "India" : "All",
            .requiredCountry = request.useIndiaQuota ? kIndiaQuota : 0,
            .batters = 3,
            .bowlers = 3,
            .keepers = 1,
            .adjustToMatchTeamOverall = true};
}

// Scales with the squad: an overall of 70 asks for a maxOverall of 78. Duplicates are allowed, so
// a token can be for a player already in the squad.
PackRequest RewardTokenPack(int teamOverall) {
    return {.maxPlayers = 1,
            .maxOverall = teamOverall + 8,
            .guaranteeGood = 1,
            .goodRange = 10,
            .duplicatesInPack = true,
            .duplicatesInSquad = true,
            .adjustToMatchTeamOverall = true};
}

/// A registered club's name and colours with other players.
std::shared_ptr<Team> GetDuplicateTeam(int clubID, std::vector<int> players) {
    const auto club = MasterList::GetTeam(clubID);
    // An unknown club throws, so callers get a team and never null.
    if (!club) throw std::out_of_range("There is no team " + std::to_string(clubID));
    auto team = std::make_shared<Team>(*club);
    team->LoadPlayerIDs(std::move(players));
    team->Load(true);

    // The club's own keeper is not in this side.
    const Cricketers side = team->info->GetDCricketers();
    const auto keeper = std::ranges::find_if(side, &DCricketer::isKeeper);
    // Takes the first keeper in the side; if there is none, the ID stays as it was.
    if (keeper != side.end()) team->info->keeperID = (*keeper)->index;
    return team;
}

// Seasons count from 0, so 0 to 4 have 5 overs and later ones 10.
int DefaultOvers(int season) {
    return season < kFirstLongSeason ? 5 : 10;
}

}  // namespace

// The head start counts towards the quota limit: an opponent of 79 becomes 83 and keeps the quota,
// while 80 becomes 84 and loses it.
MatchRequest MatchRequest::For(const CampaignMatch& match) {
    const int targetOvr = match.opponentOverall + kOpponentHeadStart;
    return {.targetOvr = targetOvr,
            .overrideOvers = match.overrideOvers,
            .overrideDifficulty = match.overrideDifficulty,
            .useIndiaQuota = targetOvr < kIndiaQuotaBelowOverall};
}

// The reset comes first, since it would wipe the club and team set after it.
void Campaign::Setup(int teamID) {
    *this = Campaign();
    club.emplace();
    team = teamID;

    Cricketers starters = CreatePack(kStarterPack);
    // The best batters come first, and equals keep their order from the pack.
    std::ranges::stable_sort(starters, std::greater{}, &DCricketer::BatOverall);
    std::vector<Card> cards;
    for (const DCricketer* starter : starters) cards.push_back({starter->index});
    squad.AddCards(cards);
    // Also clears the daily challenge's match, which lies outside this object and so survives the
    // reset above.
    ForgetRun();
}

// Drops the teams, fixture, flags and unclaimed rewards of the current run. Squad, season and
// seasonMatch stay, so the career goes on from the same place.
void Campaign::ForgetRun() {
    setTeams = finishedSeason = finishedCampaign = false;
    myTeam = theirTeam = nullptr;
    myTeamTeam = theirTeamTeam = nullptr;
    ownPool_ = nullptr;
    currentMatch.reset();
    DailyChallengeSystem::currentMatch.reset();
    pendingRewards.clear();
}

// An index outside the data throws.
const CampaignMatch& Campaign::GetMatch(int seasonIndex, int matchIndex) const {
    return CampaignData::BuiltIn().seasons.at(seasonIndex).matches.at(matchIndex);
}

int Campaign::GetMatchesInSeason(int seasonIndex) const {
    return static_cast<int>(CampaignData::BuiltIn().seasons.at(seasonIndex).matches.size());
}

// With 3 of 12 matches won this is 0.25. It falls back to 0 when a season ends, since WonMatch
// resets seasonMatch.
float Campaign::GetCurrentSeasonProgress() const {
    return static_cast<float>(seasonMatch) / static_cast<float>(GetMatchesInSeason(season));
}

bool Campaign::HasCompletedMatch(const CampaignMatch& cm) const {
    // Compares the season first and the match only within the same season. At season 2, match 3,
    // both (1, 9) and (2, 2) are completed, but (2, 3) is not.
    return std::pair(cm.season, cm.index) < std::pair(season, seasonMatch);
}

bool Campaign::IsPlayable(const CampaignMatch& cm) const {
    return IsNextMatch(cm) || (HasCompletedMatch(cm) && cm.isReplayable);
}

void Campaign::WonMatch() {
    // Winning a match that is not the next one, such as a replay, moves nothing and leaves
    // currentMatch set.
    if (!currentMatch || !IsNextMatch(*currentMatch)) return;
    currentMatch.reset();
    // In a season of 10, the win at seasonMatch 9 makes it 10 and goes on to end the season.
    if (++seasonMatch < GetMatchesInSeason(season)) return;

    finishedSeason = true;
    seasonMatch = 0;
    // After the last season, season stays where it is, so that it remains a valid index.
    if (season + 1 < std::ssize(CampaignData::BuiltIn().seasons))
        ++season;
    else
        finishedCampaign = true;
}

// Builds both forms of the team on the first call, and later calls reuse them until the cache is
// dropped. The event is raised on every call, not just after a change, so a listener must not call
// this itself.
Team& Campaign::GetTeam() const {
    if (!myTeamTeam) {
        myTeamTeam = TeamWith(squad.players);
        myTeam = std::make_shared<TournamentTeam>(myTeamTeam->info);
    }
    OnSquadChanged.Raise(*myTeamTeam);
    return *myTeamTeam;
}

std::shared_ptr<Team> Campaign::TeamWith(std::vector<int> players) const {
    return GetDuplicateTeam(team, std::move(players));
}

void Campaign::SwapPlayer(const DCricketer& newcomer, const DCricketer& leaver) {
    squad.SwapPlayerToken(newcomer, leaver);
    // Without this GetTeam would return the side from before the swap. The call below rebuilds it
    // and tells the listeners.
    myTeamTeam = nullptr;
    GetTeam();
}

void Campaign::AddPendingRewards(int gold, int tokens) const {
    if (gold > 0) pendingRewards.push_back({Reward::RewardType::Gold, gold});
    // Each token draws a pack of its own, so two tokens may name the same player.
    for (int i = 0; i < tokens; ++i) {
        const DCricketer* cricketer = CreatePack(RewardTokenPack(GetOverall())).front();
        pendingRewards.push_back({Reward::RewardType::PlayerToken, cricketer->index});
    }
}

void Campaign::DrawOpponent(const MatchRequest& request) {
    std::vector<int> players;
    for (const DCricketer* cricketer : CreatePack(OpponentPack(request))) players.push_back(cricketer->index);

    int clubID = request.overrideOpponent;
    // Also draws when the requested club is the player's own, so that a side never meets its
    // double. The + 1 lets the last club be drawn.
    while (clubID == MatchRequest::kAnyOpponent || clubID == team)
        clubID = engine::Random().Range(kFirstOpponentClub, kLastOpponentClub + 1);

    theirTeamTeam = GetDuplicateTeam(clubID, std::move(players));
    theirTeamTeam->SortPlayers();
    theirTeam = std::make_shared<TournamentTeam>(theirTeamTeam->info);

    // Makes room for this match's entry; drawing again for the same match overwrites it.
    if (seasonMatch >= std::ssize(seasonMatchTeams)) seasonMatchTeams.resize(seasonMatch + 1);
    seasonMatchTeams[seasonMatch] = clubID;
}

void Campaign::StartMatch(const MatchRequest& request) {
    const int myOverall = GetOverall();
    // Must come before the pool is set up, since the difficulty and the group read the opponent
    // made here.
    DrawOpponent(request);
    setTeams = true;

    auto pool = std::make_shared<TournamentPool>();
    pool->name = "squad";
    pool->oversChangeable = false;
    pool->difficultyChangeable = false;
    pool->difficultyUnchangeable = true;
    pool->matchesAgainstEachTeamInGroup = 1;
    pool->tournamentStarted = true;
    pool->difficulty =
        request.overrideDifficulty.value_or(CalculateDifficulty(myOverall, theirTeamTeam->info->GetOvr()));
    // A match without overs of its own gets those of its season.
    pool->overs = request.overrideOvers == CampaignMatch::kSeasonDefaultOvers ? DefaultOvers(season)
                                                                              : request.overrideOvers;
    pool->groups = {std::make_shared<Group>("A", std::vector{myTeam, theirTeam}, 1, 2)};
    pool->PopulateMatches();

    // Kept in both places so that OwnFixture still finds the campaign's match if saveData is later
    // pointed at another tournament.
    ownPool_ = TournamentData::saveData = std::make_shared<TournamentSaveData>();
    ownPool_->chosenTeam = myTeam->team;
    ownPool_->SetData(pool);
}

void Campaign::GoToMatchScene() {
    engine::Scenes::Load("MatchSetup");
}

// Null before the first StartMatch and again after ForgetRun.
std::shared_ptr<Match> Campaign::OwnFixture() {
    return ownPool_ ? ownPool_->GetCurrentMatch() : nullptr;
}

}  // namespace QN
