#pragma once

struct SequenceMatchesData;

/// Offers a complete series' two achievements and, unless the player holds it already, awards its trophy.
void RewardCompleteSeries(const SequenceMatchesData& series);
