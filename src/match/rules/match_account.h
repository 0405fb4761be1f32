#pragma once

#include <memory>
#include <string>

#include "match/rules/match.h"

struct AchivementData;

inline constexpr char kWorldChampionship[] = "Cricket World Championship 2015";

/// The XP and credits that one match earns. Copies share one account, so that an answer of the games service
/// finds it however late it comes.
class MatchAccount {
public:
    struct Bonus {
        int xp, credits;
    };

    /// Takes the id after the last in the profile's ledger, and moves what the match has earned so far to it.
    explicit MatchAccount(std::shared_ptr<Match> match);

    Match& Played() const { return *match_; }
    int Id() const { return id_; }

    void Book(std::string reason, int xp, int credits) const;
    /// Reports an achievement unless its flag is set. The first answer sets the flag and pays the bonus.
    void Report(const std::string& achievement, bool AchivementData::*flag, Bonus bonus) const;
    void ReportCrackedScreen() const;

    /// Moves the match's records into the profile's ledger.
    void Close() const;

private:
    void BookLate(const std::shared_ptr<XPAccumulate>& entry) const;

    std::shared_ptr<Match> match_;
    int id_;
    std::shared_ptr<bool> isClosed_ = std::make_shared<bool>(false);
};
