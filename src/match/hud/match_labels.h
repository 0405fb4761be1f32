#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "match/rules/match.h"

/// Writes the match's difficulty once there is a match, and then rests.
class GetMatchDifficulty : public engine::Component {
public:
    engine::Ref<engine::Text> txt;

    void OnUpdate() override;
};

/// The same for its length: "20 OVERS".
class GetMatchOvers : public engine::Component {
public:
    engine::Ref<engine::Text> txt;

    void OnUpdate() override;
};

/// The ground clock, in the text of its own object.
class GetTimeOfDay : public engine::Component {
public:
    /// "13:30".
    static std::string GetTimeString(const Match& m);

    void OnUpdate() override;

private:
    std::optional<float> shownTimeOfDay_;
};

/// Hides its object for good in a match of this type.
class HideBasedOnMatchType : public engine::Component {
public:
    Match::MatchType type = Match::MatchType::LimitedOvers;

    void OnUpdate() override;
};
