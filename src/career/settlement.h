#pragma once

#include <optional>
#include <string>

#include "career/campaign_data.h"

namespace QN {

class Career;

/// A career match's result, kept in the device folder from before it is sent to the backend until the career
/// file holds its booking. A run that ends in between, or a save of the booking that fails, leaves it for the
/// next entry, which sends it again under the same key, so the backend takes the ticket and pays the gold
/// once, and books it unless the career file already holds the booking.
struct Settlement {
    std::string key;
    CampaignMatch played;
    Match::MatchOutcome outcome = Match::MatchOutcome::Chasing;
    /// The career's fingerprint as booked. A record without `fileBefore`, as earlier versions wrote, goes by
    /// it.
    std::string booked;
    /// The fingerprint of the career's file as it stood without the booking. Every later save holds the
    /// booking, so a file that differs from it has the booking, however long the record outlives it.
    std::string fileBefore;

    static Settlement New(const CampaignMatch& played, Match::MatchOutcome outcome);
    /// Null when none is waiting; an unreadable record is logged and counts as none.
    static std::optional<Settlement> Pending();
    /// The same, less a record whose booking `career` holds already, as one that could not be deleted.
    static std::optional<Settlement> Unbooked(const Career& career);
    /// Logs a failure: the match is still settled, only not safe from a run that ends before its booking.
    void Keep() const;
    /// Logs a failure: the record then stays, and `IsBookedIn` keeps it from being booked again.
    static void Forget();
    /// Whether `career` holds this record's booking.
    bool IsBookedIn(const Career& career) const;
    static std::string Fingerprint(const Career& career);
};

}  // namespace QN
