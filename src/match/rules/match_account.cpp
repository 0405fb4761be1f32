#include "match/rules/match_account.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"

namespace {

constexpr double kCompleted = 100;

int NextMatchId() {
    const XPEntries& ledger = PlayerData::xpa->xp;
    if (ledger.empty()) return static_cast<int>(engine::Random().Value() * 1000);
    return ledger.back()->matchUnique + 1;
}

/// Whether the flag was still clear. Two reports can be under way at once, and only one of them may pay.
bool Claim(bool AchivementData::*flag) {
    return !std::exchange(*PlayerData::ach.*flag, true);
}

}  // namespace

MatchAccount::MatchAccount(std::shared_ptr<Match> match) : match_(std::move(match)), id_(NextMatchId()) {
    for (const auto& entry : match_->accumulatedXP) entry->matchUnique = id_;
}

void MatchAccount::Book(std::string reason, int xp, int credits) const {
    auto entry = std::make_shared<XPAccumulate>(xp, std::move(reason), id_, credits);
    if (*isClosed_)
        BookLate(entry);
    else
        match_->accumulatedXP.push_back(std::move(entry));
}

void MatchAccount::BookLate(const std::shared_ptr<XPAccumulate>& entry) const {
    // The result screen pays the match's credits from the ledger, and lets go of the match once it has.
    if (MatchData::match != match_) PlayerData::credits += entry->crReward;

    XPEntries& ledger = PlayerData::xpa->xp;
    const auto isOurs = [&](const auto& booked) { return booked->matchUnique == id_; };
    const auto first = std::ranges::find_if(ledger, isOurs);
    const auto last = std::find_if_not(first, ledger.end(), isOurs);
    XPEntries ours(first, last);
    ours.push_back(entry);
    ours = Xperience::ConsolidateXP(ours);
    ledger.insert(ledger.erase(first, last), ours.begin(), ours.end());
}

void MatchAccount::Report(const std::string& achievement, bool AchivementData::*flag, Bonus bonus) const {
    PlayerData::SetAchievement(!(*PlayerData::ach.*flag), achievement, kCompleted,
                               [=, account = *this](bool) {
                                   if (Claim(flag)) account.Book("Achievements", bonus.xp, bonus.credits);
                               });
}

void MatchAccount::ReportCrackedScreen() const {
    PlayerData::SetAchievement(!PlayerData::ach->hasCrackedScreen, GPGStr::ach_hasCrackedScreen, kCompleted,
                               [account = *this](bool success) {
                                   if (!Claim(&AchivementData::hasCrackedScreen)) return;
                                   account.Book("Cracked the Screen", success ? 50 : 2, success ? 5 : 0);
                               });
}

void MatchAccount::Close() const {
    if (std::exchange(*isClosed_, true)) return;
    match_->accumulatedXP = Xperience::ConsolidateXP(match_->accumulatedXP);
    // The match stays in its competition; the ledger must not share records with it.
    XPEntries copies;
    for (const auto& entry : match_->accumulatedXP) copies.push_back(std::make_shared<XPAccumulate>(*entry));
    PlayerData::xpa->AddToXP(copies);
}
