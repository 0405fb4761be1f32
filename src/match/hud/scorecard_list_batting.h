#pragma once

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "match/rules/batting_stats.h"

class MatchReferee;

/// One row of the batting card.
class BatterCardScoreboard : public engine::Component {
public:
    engine::Ref<engine::Text> name, howOut, score, index;

    void SetPlayer(std::string n, std::string how, std::string sc, std::string ind);
};

/// The batting card: a copy of `rowTemplate` under this object for everyone in the squad.
class ScorecardListBatting : public engine::Component {
public:
    engine::Ref<BatterCardScoreboard> rowTemplate;
    /// Set in the match, where the live card is shown.
    engine::Ref<MatchReferee> referee;
    std::shared_ptr<BattingStats> batting;
    engine::Color notOutColor{0.4f, 0.4f, 0.4f};

    /// `inningsOver`: no more balls are to come, as on the result screen.
    static bool IsNotOut(const BattingStats& card, int batterIndex, bool inningsOver);
    /// "c Rao b Hill", " b Hill", "not out", or nothing for one who has not batted.
    static std::string HowOut(const BattingStats& card, int batterIndex, bool inningsOver);

    void Trigger() override;
    void OnEnable() override { Trigger(); }

private:
    bool InningsOver() const;
    void AddRow(int batterIndex);

    std::vector<engine::Ref<engine::Object>> rows_;
};
