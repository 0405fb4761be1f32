/*
 * Turns the campaign table's text into seasons of matches and settles how hard a match is. The
 * constructor takes the rows in file order and checks that seasons and matches count up from 0, so
 * a match's place in the vectors equals its own numbers. BuiltIn parses the file on its first call
 * and hands out that same table afterwards.
 */
#include "career/campaign_data.h"

#include "engine/base/strings.h"

namespace QN {
namespace {

/// How far the opponent may be ahead before the match turns from Professional to Legend.
constexpr int kProfessionalMargin = 3;

int OptionalInt(const TextRow& row, size_t cell) {
    return row.Trimmed(cell).empty() ? 0 : row.Int(cell);
}

// An empty cell counts as false, and the case of the letters is ignored; other text is an error
// rather than a silent false.
bool OptionalBool(const TextRow& row, size_t cell) {
    const std::string text = engine::ToLower(row.Trimmed(cell));
    if (!text.empty() && text != "true" && text != "false") row.Fail(text + " is neither true nor false");
    return text == "true";
}

std::optional<Match::DifficultyMode> OptionalDifficulty(const TextRow& row, size_t cell) {
    const std::string name = row.Trimmed(cell);
    if (name.empty()) return std::nullopt;
    if (name == "Amateur") return Match::DifficultyMode::Amateur;
    if (name == "Professional") return Match::DifficultyMode::Professional;
    if (name == "Legend") return Match::DifficultyMode::Legend;
    row.Fail(name + " is not a difficulty");
}

CampaignMatch ReadMatch(const TextRow& row) {
    // The cell numbers are the table's column order and differ from the order of the fields: overs
    // stand in column 3, before the opponent's rating in column 4.
    return {.index = row.Int(1),
            .season = row.Int(0),
            .targetScore = row.Int(2),
            .opponentOverall = row.Int(4),
            .overrideOvers = OptionalInt(row, 3),
            .overrideDifficulty = OptionalDifficulty(row, 5),
            .rewardGold = OptionalInt(row, 6),
            .rewardTokensCount = OptionalInt(row, 9),
            .isReplayable = OptionalBool(row, 8),
            .ticketPrice = OptionalInt(row, 7)};
}

}  // namespace

Match::DifficultyMode CampaignMatch::GetMatchDifficultyMode(int myOverall) const {
    return overrideDifficulty.value_or(CalculateDifficulty(myOverall, opponentOverall));
}

std::string CampaignMatch::GetGoldString() const {
    return engine::Grouped(rewardGold);
}

CampaignData::CampaignData(const TextAsset& table) {
    for (const TextRow& row : table.Rows()) {
        // Rows whose first cell is not a number, such as headings, are skipped without an error.
        if (!engine::ParseInt(row.Cell(0))) continue;
        const CampaignMatch match = ReadMatch(row);
        if (match.season < 0 || match.season > std::ssize(seasons)) row.Fail("the seasons skip a number");
        // A season is added when its first row turns up. After seasons 0 and 1, a row may belong
        // to 0, 1 or a new 2, but 3 fails above.
        if (match.season == std::ssize(seasons)) seasons.push_back({match.season});

        std::vector<CampaignMatch>& matches = seasons[match.season].matches;
        if (match.index != std::ssize(matches)) row.Fail("the season's matches are out of order");
        matches.push_back(match);
    }
}

const CampaignData& CampaignData::BuiltIn() {
    static const CampaignData table(TextAsset::Read("data/campaign.csv"));
    return table;
}

// A weaker opponent gives Amateur. Against a 70, a side of 71 plays Amateur, sides of 70 down to
// 67 play Professional, and 66 plays Legend, as the gap of 4 exceeds the margin.
Match::DifficultyMode CalculateDifficulty(int myOverall, int theirOverall) {
    if (theirOverall < myOverall) return Match::DifficultyMode::Amateur;
    return theirOverall - myOverall > kProfessionalMargin ? Match::DifficultyMode::Legend
                                                          : Match::DifficultyMode::Professional;
}

}  // namespace QN
