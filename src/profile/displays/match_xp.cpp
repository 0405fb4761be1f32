/*
 * Presents what a match brought in. `XPAchievementListDisplay` filters the ledger through
 * `Entries` and shows it as timed rows or a single total, then switches on the objects that wait
 * for `Complete`. `FillCRFromOneToAnother` starts from the number it finds in its first label and
 * animates it into the balance.
 */
#include "profile/displays/match_xp.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "profile/player_data.h"

namespace {

using engine::Color;

struct Tier {
    int above;
    Color plate, reason, amount;
};

// Must stay in descending order, because `TierOf` returns the first tier that fits.
constexpr Tier kTiers[] = {
    {500, Color::Bytes(154, 131, 55), Color::Bytes(211, 150, 0), Color::Bytes(221, 160, 0)},
    {250, Color::Bytes(126, 126, 126), Color::Bytes(178, 178, 178), Color::Bytes(218, 218, 218)},
    {100, Color::Bytes(161, 117, 97), Color::Bytes(99, 51, 24), Color::Bytes(99, 51, 24)},
};

const Tier* TierOf(int xp) {
    for (const Tier& tier : kTiers) {
        // The bound itself is excluded: 501 XP gets the first tier, 500 the second, and 100 none,
        // which leaves the template's colours.
        if (xp > tier.above) return &tier;
    }
    return nullptr;
}

}  // namespace

void XPAchievementListDisplay::OnCreate() {
    onlyTotalOfLastMatch ? ShowTotal() : Run(ShowRows());
}

XPEntries XPAchievementListDisplay::Entries() const {
    XPEntries entries = PlayerData::xpa->xp;
    if (onlyLastMatch && !entries.empty()) {
        // Keeps the entries that share the match of the last one, so the newest entry must stand
        // at the end of the ledger. The filter works on a local list and leaves the ledger whole.
        std::erase_if(entries,
                      [last = entries.back()->matchUnique](const auto& e) { return e->matchUnique != last; });
    }
    return entries;
}

void XPAchievementListDisplay::ShowTotal() {
    int64_t total = 0;
    for (const auto& entry : Entries()) total += getCRInstead ? entry->crReward : entry->amount;
    lastMatchTotalXP->text = fmt::format("{}{} {}", prefix, total * multiplier, getCRInstead ? "CR" : "XP");
    Complete();
}

engine::Routine XPAchievementListDisplay::ShowRows() {
    constexpr float kSecondsPerRow = 0.2f;
    for (engine::Object* row : Self().Children()) row->SetActive(false);
    // Read afresh for each row: an achievement's reward arrives only when the games service has answered.
    for (size_t row = 0; row < Entries().size(); ++row) {
        co_await engine::Seconds(kSecondsPerRow);
        // The ledger may have shrunk during the wait, so the index is checked again against the
        // list that is actually used.
        if (const XPEntries entries = Entries(); row < entries.size()) AddRow(*entries[row]);
    }
    Complete();
}

void XPAchievementListDisplay::AddRow(const XPAccumulate& entry) {
    engine::Object& row = templateText->Self().Copy(&Self());
    row.name = fmt::format("{}_{}_{}XP", entry.matchUnique, entry.reason, entry.amount);
    // The order of the texts in the template matters: the reason comes first, the amount second.
    const auto texts = row.GetAllInChildren<engine::Text>();
    engine::Text &reason = *texts.at(0), &amount = *texts.at(1);
    reason.text = entry.reason;
    amount.text = fmt::format("{} XP", entry.amount);
    if (showBothXPandCR && entry.crReward > 0) amount.text += fmt::format("  /  {} CR", entry.crReward);
    if (const Tier* tier = TierOf(entry.amount)) {
        row.Require<engine::Image>().color = tier->plate;
        reason.color = tier->reason;
        amount.color = tier->amount;
    }
    // Comes last, so that the row appears only once it is filled and coloured.
    row.SetActive(true);
}

void XPAchievementListDisplay::Complete() {
    for (const auto& object : showAfterComplete) object->SetActive(true);
}

void FillCRFromOneToAnother::Show(int earned, int balance) {
    first->text = fmt::format("{} CR", earned);
    second->text = fmt::format("{} CR", balance);
}

// The balance rises twice as fast as the earnings fall, so it arrives halfway and the rest is skipped.
engine::Routine FillCRFromOneToAnother::Transfer() {
    constexpr float kLeadInSeconds = 1;
    constexpr float kSecondsPerStep = 0.06f;
    // "120 CR" gives 120. The label must therefore begin with its number by now; otherwise both
    // labels stay as they are.
    const auto shown = engine::ParseInt(engine::Split(first->text, ' ').front());
    if (!shown) co_return;
    int earned = *shown;
    // The credits already include the earnings, so the count starts below them: 500 credits with 5
    // earned start at 495.
    int balance = PlayerData::credits - earned;
    Show(earned, balance);
    co_await engine::Seconds(kLeadInSeconds);
    // `earned` falls while `step` rises, so they meet halfway. With 5 earned and 500 credits the
    // balance goes 495, 497, 499, 500 in three steps, the last a single credit so as not to
    // overshoot.
    for (int step = 0; step < earned; ++step) {
        balance += balance == PlayerData::credits - 1 ? 1 : 2;
        Show(--earned, balance);
        co_await engine::Seconds(kSecondsPerStep);
    }
    first->text = "Congratulations!";
    // A bonus may have been paid meanwhile, or may be yet.
    while (true) {
        second->text = fmt::format("{} CR", PlayerData::credits);
        co_await engine::NextFrame();
    }
}
