#pragma once

#include <optional>
#include <string>

#include "career/campaign_data.h"

namespace QN {

class Career;

/// A career match's result, kept in the device folder from before it is sent to the backend until the career
/// file holds its booking. A run that ends in between leaves it for the next entry, which sends it again
/// under the same key, so the backend takes the ticket and pays the gold once, and books it unless the career
/// file already holds the booking.
struct Settlement {
    std::string key;
    CampaignMatch played;
    Match::MatchOutcome outcome = Match::MatchOutcome::Chasing;
    /// The career's fingerprint as booked, written just before the career file takes the booking.
    std::string booked;

    static Settlement New(const CampaignMatch& played, Match::MatchOutcome outcome);
    /// Null when none is waiting; an unreadable record is logged and counts as none.
    static std::optional<Settlement> Pending();
    /// Logs a failure: the match is still settled, only not safe from a run that ends before its booking.
    void Keep() const;
    static void Forget();
    static std::string Fingerprint(const Career& career);
};

}  // namespace QN
