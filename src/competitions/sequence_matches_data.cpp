#include "competitions/sequence_matches_data.h"

#include <fmt/core.h>

#include "data/object_copier.h"

void SequenceMatchesData::SaveMatchProgress(const std::shared_ptr<Match>& match) {
    currentMatchData = ObjectCopier::Clone(match);
}

std::string SequenceMatchesData::ToString() const {
    auto text = fmt::format("{0} with {1} matches\n +  {0}", ID, matches.size());
    for (const auto& match : matches) text += "\n" + match->ToString();
    return text;
}

void SequenceMatchesData::Validate() const {
    const bool unplayedAndEmpty = matches.empty() && currentMatch == 0 && !currentMatchData;
    nrbf::Require(unplayedAndEmpty || nrbf::IsIndex(currentMatch, matches),
                  "The current match is not in the series");
}
