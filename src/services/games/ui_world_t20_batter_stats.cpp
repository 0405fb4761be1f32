/*
 * Decodes the tag of a leaderboard score into an innings and fills one row of widgets with it.
 * SetData parses and drops what it cannot read, SetValues stores the innings, and a routine writes
 * it to the widgets after a short wait. The roster has to be loaded before parsing, because a
 * cricketer's number is checked against its size.
 */
#include "services/games/ui_world_t20_batter_stats.h"

#include <fmt/core.h>

#include "data/download_teams_data.h"
#include "data/master_list.h"
#include "engine/base/strings.h"

namespace {

constexpr float kApplyDelaySeconds = 0.1f;
constexpr engine::Color kLogoTint{0.64f, 0.64f, 0.64f, 0.64f};

std::optional<Match::DifficultyMode> ParseDifficulty(const std::string& text) {
    using enum Match::DifficultyMode;
    // A number is taken as the enum's value directly. Other text must match one of the three names
    // exactly.
    if (const auto number = engine::ParseInt(text)) return static_cast<Match::DifficultyMode>(*number);
    for (const auto mode : {Amateur, Professional, Legend}) {
        if (text == ToString(mode)) return mode;
    }
    return std::nullopt;
}

void Show(const engine::Ref<engine::Text>& widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

}  // namespace

std::optional<LeaderboardBatterStatObject> LeaderboardBatterStatObject::FromScore(
    const std::string& userName, const platform::Score& score) {
    const auto parts = engine::Split(score.tag, '-');
    if (parts.size() < 3) return std::nullopt;
    // A part that is no number reads as 0. As the cricketer that fails the roster check below, and
    // as the balls it leaves the strike rate blank.
    const auto number = [&](size_t part) { return engine::ParseInt(parts[part]).value_or(0); };
    // "12-34-5-1-7" means cricketer 12, 34 balls, team 5, difficulty value 1 and opponent 7. The
    // short "12-34-5" counts as Legend and takes team 5 as the opponent too.
    const auto difficulty = parts.size() > 3 ? ParseDifficulty(parts[3]) : Match::DifficultyMode::Legend;
    // Cricketers are numbered from 1, so the roster's size is itself a valid number.
    const bool inRoster = number(0) >= 1 && number(0) <= std::ssize(DownloadTeamsData::dataStrings);
    if (!difficulty || !inRoster) return std::nullopt;
    return LeaderboardBatterStatObject{.username = userName,
                                       .cricketerID = number(0),
                                       .runs = static_cast<int>(score.value),
                                       .balls = number(1),
                                       .teamID = number(2),
                                       .oppenentID = number(parts.size() > 4 ? 4 : 2),
                                       .difficulty = *difficulty};
}

void UI_WorldT20BatterStats::SetData(const std::string& userName, const platform::Score& playerScore) {
    if (const auto stats = LeaderboardBatterStatObject::FromScore(userName, playerScore)) SetValues(*stats);
}

void UI_WorldT20BatterStats::SetValues(LeaderboardBatterStatObject stats) {
    thisGuyStats = std::move(stats);
    Run(WaitThenApplyValues(thisGuyStats));
}

// Takes its own copy, so a later SetValues cannot change what this routine writes after its wait.
engine::Routine UI_WorldT20BatterStats::WaitThenApplyValues(LeaderboardBatterStatObject stats) {
    co_await engine::NextFrame();
    co_await engine::Seconds(kApplyDelaySeconds);

    const auto cricketer = DownloadTeamsData::MakeCricketer(stats.cricketerID);
    Show(username, stats.username);
    Show(firstname, cricketer->firstName);
    Show(lastname, cricketer->lastName);
    Show(score, fmt::format("{} ({})", stats.runs, stats.balls));
    // 45 runs off 30 balls gives "S/R: 150.00". No balls faced gives an empty text instead of a
    // division by zero.
    Show(strikerate, stats.balls > 0 ? fmt::format("S/R: {:.2f}", 100. * stats.runs / stats.balls) : "");

    const auto team = MasterList::GetTeam(stats.teamID);
    // The names and figures are already written by now, so an unknown team costs the row its logo
    // and leaves batterObject as it was.
    if (!teamLogo || !team) co_return;
    teamLogo->picture = team->logoSprite;
    teamLogo->color = kLogoTint;
    if (batterObject) batterObject->SetActive(true);
}
