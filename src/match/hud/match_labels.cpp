/*
 * Fills small match labels by polling, since the match may not exist yet when they are first
 * updated. The difficulty and overs labels disable themselves once written, while the clock keeps
 * running and rewrites its text only when the time of day changes.
 */
#include "match/hud/match_labels.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/object.h"

void GetMatchDifficulty::OnUpdate() {
    if (!MatchData::match) return;
    txt->text = ToString(MatchData::match->difficulty);
    SetEnabled(false);
}

void GetMatchOvers::OnUpdate() {
    if (!MatchData::match) return;
    txt->text = fmt::format("{} OVERS", MatchData::match->overs);
    SetEnabled(false);
}

std::string GetTimeOfDay::GetTimeString(const Match& m) {
    // The day is kept in hundredths of an hour. The figures come from a file, so they may be anything.
    constexpr float kLatest = 1e6f;
    // A start of 1000, a length of 700 and a time of day of 0.5 give 1350; the 50 hundredths
    // become 30 minutes, so this reads 13:30.
    const float value = m.dayStartTime + m.timeOfDay * m.dayLength;
    // `fmax` turns a NaN into 0, and the limits keep the value within what an int can hold, as the
    // cast is undefined beyond that.
    const int hundredths = static_cast<int>(std::fmin(std::fmax(value, 0.f), kLatest));
    return fmt::format("{:02}:{:02}", hundredths / 100, hundredths % 100 * 60 / 100);
}

void GetTimeOfDay::OnUpdate() {
    // The empty optional equals no time, so the first update with a match writes the text.
    if (!MatchData::match || shownTimeOfDay_ == MatchData::match->timeOfDay) return;
    shownTimeOfDay_ = MatchData::match->timeOfDay;
    Self().Require<engine::Text>().text = GetTimeString(*MatchData::match);
}

void HideBasedOnMatchType::OnUpdate() {
    if (MatchData::match && MatchData::match->type == type) Self().SetActive(false);
}
