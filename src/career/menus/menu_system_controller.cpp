#include "career/menus/menu_system_controller.h"

#include "career/cc.h"
#include "career/daily_challenge_system.h"
#include "career/menus/dialogs.h"
#include "career/menus/entry_screens.h"
#include "career/menus/gold_and_ticket_shops.h"
#include "career/menus/match_screens.h"
#include "career/menus/menu_campaign.h"
#include "career/menus/menu_free_agents.h"
#include "career/menus/menu_home.h"
#include "career/menus/menu_reward.h"
#include "career/menus/menu_squad.h"
#include "career/menus/menu_swap_token_player.h"
#include "career/menus/menu_token_pack_open.h"
#include "career/menus/token_popups.h"
#include "career/settlement.h"
#include "profile/player_data.h"

namespace QN {
namespace {

constexpr const char* kCareerName = "career001";
constexpr int kCreateAttempts = 3;
constexpr float kMatchLoadingSeconds = 2;

}  // namespace

void MenuSystemController::OnEnable() {
    if (!Instance) Instance = this;
    PlayFabController::onWaitBegan.Subscribe(*this, &MenuSystemController::ShowLoadingServer);
    PlayFabController::onWaitEnded.Subscribe(*this, &MenuSystemController::CloseLoadingServer);
    PlayFabController::onProblem.Subscribe(*this, &MenuSystemController::ShowProblem);
}

void MenuSystemController::Setup() {
    menuSystem->Setup();
    menuSystem->topBar->Setup([this] { PopupBuyPacks(); }, [this] { PopupBuyTickets(); });
    PlayFabController::isAuthenticated ? FinishedSignIn() : GoToSignIn();
}

void MenuSystemController::GoToSignIn() {
    menuSystem->GoToMenu<Menu_SignIn>({std::function<void()>([this] { FinishedSignIn(); })});
}

void MenuSystemController::FinishedSignIn() {
    switch (CC::Setup()) {
        case CC::Found::InMemory: AM_Continue(); return CC::Current().LoadStoreAndCatalog();
        case CC::Found::InFile: return AM_CareerLoadedComplete();
        case CC::Found::Nothing: return GoToTeamChoose();
        case CC::Found::OnlyUnreadableFiles:
            GoToTeamChoose();
            ShowDialog(
                "CAREER NOT LOADED",
                "Your saved career could not be read. The file has been kept in the game's data folder, "
                "and you can start a new career.");
    }
}

void MenuSystemController::AM_CareerLoadedComplete() {
    // A run that ended after the career file took a booking but before its record went has nothing to send.
    const auto settlement = Settlement::Pending();
    const bool booked = settlement && settlement->IsBookedIn(CC::Current());
    if (booked) Settlement::Forget();
    CC::Current().CurrencyCheck();
    CC::Current().LoadStoreAndCatalog();
    // Home first, so that the sign-in screen is gone before the wait for the backend's answer.
    GoToHome();
    if (settlement && !booked) SettleMatch();
}

void MenuSystemController::AM_CreateNewCareerComplete(int teamID) {
    // A match of a career that is gone cannot be booked in this one.
    Settlement::Forget();
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        if (!CC::CreateNewCareer(kCareerName, teamID)) continue;
        AM_CareerLoadedComplete();
        CC::Save();
        return;
    }
    ShowDialog("CAREER NOT SAVED", "The career could not be stored. Free some space and try again.");
}

void MenuSystemController::AM_Continue() {
    HasUnsettledMatch() ? SettleMatch() : GoToHome();
}

void MenuSystemController::ChooseMatch(const CampaignMatch& match) {
    Campaign::ForgetFixture();
    const bool onLadder = Campaign::IsCampaignMatch(match);
    (onLadder ? Campaign::currentMatch : DailyChallengeSystem::currentMatch) = match;
    (onLadder ? DailyChallengeSystem::currentMatch : Campaign::currentMatch).reset();
}

void MenuSystemController::AM_StartNewMatch(const CampaignMatch& match) {
    (Campaign::IsCampaignMatch(match) ? DailyChallengeSystem::currentMatch : Campaign::currentMatch).reset();
    AM_StartNewMatch(MatchRequest::For(match));
}

void MenuSystemController::AM_StartNewMatch(const MatchRequest& request) {
    PopupLoading();
    Run(LoadMatchData(request));
}

engine::Routine MenuSystemController::LoadMatchData(MatchRequest request) {
    co_await engine::NextFrame();
    co_await engine::Seconds(kMatchLoadingSeconds);
    if (!CC::CareerExists()) co_return;
    PrepareMatch(request);
    co_await engine::NextFrame();
    GoToLineup();
}

void MenuSystemController::PrepareMatch(const MatchRequest& request) {
    PlayerData::currentTournamentType = PlayerData::TournamentType::Tournament;
    CC::Campaign().StartMatch(request);
}

bool MenuSystemController::HasUnsettledMatch() const {
    const auto fixture = Campaign::OwnFixture();
    return (fixture && fixture->isMatchComplete &&
            (Campaign::currentMatch || DailyChallengeSystem::currentMatch)) ||
           Settlement::Unbooked(CC::Current());
}

void MenuSystemController::SettleMatch() {
    // The record is there already when an earlier attempt got no answer, in this run or an earlier one.
    auto settlement = Settlement::Unbooked(CC::Current());
    if (!settlement) {
        const CampaignMatch& played =
            Campaign::currentMatch ? *Campaign::currentMatch : *DailyChallengeSystem::currentMatch;
        settlement = Settlement::New(played, Campaign::OwnFixture()->outcome);
        settlement->Keep();
    }
    PlayFabController::FinishMatch(
        settlement->played, settlement->outcome,
        Guard([this, settlement = *settlement](const auto& results) { BookResult(results, settlement); }),
        settlement->key);
}

void MenuSystemController::BookResult(const PlayFabController::MatchResults& results, Settlement settlement) {
    // A second answer to the same settlement, as when it was sent again while the first was on its way.
    if (settlement.key == bookedKey_) return PlayFabController::CloseLoadingScreen();
    bookedKey_ = settlement.key;
    const bool onLadder = Campaign::IsCampaignMatch(settlement.played);
    // After a restart only the record knows which ladder match it was.
    if (onLadder && !Campaign::currentMatch) Campaign::currentMatch = settlement.played;
    settlement.fileBefore = CC::SavedFingerprint();
    CC::Campaign().AddPendingRewards(results.ge, results.pte);
    // The backend has taken them already; the copy follows at once, so no later moment shows a ticket that a
    // booked match has spent.
    CC::Current().WithdrawTickets(results.ts);
    if (settlement.outcome == Match::MatchOutcome::Chasing) CC::Campaign().WonMatch();
    // The tokens go into the same save as the season's progress, so the record can tell whether it was made.
    for (const Reward& reward : Campaign::pendingRewards)
        if (reward.rewardType == Reward::RewardType::PlayerToken)
            CC::Campaign().squad.AddPlayerToken(reward.value);
    settlement.booked = Settlement::Fingerprint(CC::Current());
    settlement.Keep();
    // Until the file holds the booking the record stays, so that the next start books it; the player is told
    // of a failed save as of any other.
    if (CC::Save()) Settlement::Forget();
    // The backend has paid the gold already; this only shows it before the balances are read again.
    for (const Reward& reward : Campaign::pendingRewards)
        if (reward.rewardType == Reward::RewardType::Gold) CC::Current().Credit(reward);
    Campaign::currentMatch.reset();
    DailyChallengeSystem::currentMatch.reset();
    Campaign::ForgetFixture();

    // Only now, since the end of the wait may bring the flow back to the match it settles.
    PlayFabController::CloseLoadingScreen();
    onLadder ? GoToCampaign(true) : GoToDailyChallenge();
    GoToRewards();
}

template <class Menu>
void MenuSystemController::OpenWithFreshBalances(const Parameters& parameters) {
    CC::Current().CurrencyCheck();
    menuSystem->GoToMenu<Menu>(parameters);
}

void MenuSystemController::GoToHome() {
    menuSystem->GoToMenu<Menu_Home>();
}

void MenuSystemController::GoToTeamChoose() {
    menuSystem->GoToMenu<Menu_ChooseTeam>();
}

void MenuSystemController::GoToCampaign(bool comingFromResults) {
    menuSystem->GoToMenu<Menu_Campaign>({comingFromResults});
}

void MenuSystemController::GoToSquad() {
    menuSystem->GoToMenu<Menu_Squad>();
}

void MenuSystemController::GoToFreeAgents() {
    menuSystem->GoToMenu<Menu_FreeAgents>();
}

void MenuSystemController::GoToRewards() {
    OpenWithFreshBalances<Menu_Reward>();
}

void MenuSystemController::GoToDailyChallenge() {
    menuSystem->GoToMenu<Menu_DailyChallenge>();
}

void MenuSystemController::GoToLineup() {
    menuSystem->GoToMenu<Menu_Lineup>();
}

void MenuSystemController::PopupPlayerToken(const DCricketer& cricketer) {
    OpenWithFreshBalances<Menu_PlayerTokenUnlocked>({&cricketer});
}

void MenuSystemController::PopupFastTrackTokens(const DCricketer& chosen) {
    OpenWithFreshBalances<Menu_FastTrackTokens>({&chosen});
}

void MenuSystemController::PopupTokenSwap(const DCricketer& chosen) {
    OpenWithFreshBalances<Menu_SwapTokenPlayer>({&chosen});
}

void MenuSystemController::PopupBuyPacks() {
    OpenWithFreshBalances<Menu_Packs>();
}

void MenuSystemController::PopupBuyTickets() {
    OpenWithFreshBalances<Menu_BuyTickets>();
}

void MenuSystemController::PopupLoading() {
    menuSystem->GoToMenu<Menu_Loading>();
}

void MenuSystemController::PopupSeasonComplete() {
    menuSystem->GoToMenu<Menu_SeasonComplete>();
}

void MenuSystemController::PopupConfirmPlayMatch(const CampaignMatch& match) {
    HasUnsettledMatch() ? AM_Continue() : menuSystem->GoToMenu<Menu_ConfirmPlayMatch>({match});
}

void MenuSystemController::PopupOpenTokenPack(const Cricketers& cricketers,
                                              const PlayerPackSprite& playerPack) {
    menuSystem->GoToMenu<Menu_TokenPackOpen>({cricketers, playerPack});
}

void MenuSystemController::ShowDialog(const std::string& heading, const std::string& description,
                                      const std::string& okButtonText) {
    menuSystem->GoToMenu<Menu_Dialog>({heading, description, okButtonText});
}

void MenuSystemController::ShowLoadingServer(const std::string& heading) {
    menuSystem->GoToMenu<Menu_LoadingServer>({heading});
}

void MenuSystemController::CloseLoadingServer() {
    if (auto* popup = menuSystem->Find<Menu_LoadingServer>())
        menuSystem->ClosePopupMenu(*popup, MenuSystem::Exit::AtOnce, MenuSystem::Beneath::Focus);
}

void MenuSystemController::ShowProblem(const std::string& heading, const std::string& description) {
    ShowDialog(heading, description);
    // A match is reported before any screen has opened; the dialog must not close onto nothing.
    auto* home = menuSystem->Find<Menu_Home>();
    if (home && !menuSystem->CurrentScreen() && CC::CareerExists()) menuSystem->OpenBeneathPopups(*home);
}

}  // namespace QN
