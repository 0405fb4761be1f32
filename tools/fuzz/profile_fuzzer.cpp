// Feeds the profile reader whatever the fuzzer makes up. Run it with tools/fuzz/run.

#include <cstdlib>

#include "data/object_copier.h"
#include "profile/profile_file.h"

namespace {

/// What the screens and the referee do with a match as soon as it is loaded.
void Use(const std::shared_ptr<Match>& loaded) {
    const auto match = ObjectCopier::Clone(loaded);
    match->ToString();
    if (match->chasingStats) match->chasingStats->ToString();
    if (match->defendingStats) match->defendingStats->GetBestBowler()->PrintStats();
    if (match->innings.empty()) return;
    match->ConditionCheck(match->winConditions);
    match->ConditionCheck(match->loseConditions);
    match->GetInning()->PrintBallData();
    match->GetInning()->chasingStats->Striker()->PrintStats();
    match->GetInning()->defendingStats->GetCurrentBowler()->PrintStats();
}

void Use(const ProfileFile& file) {
    for (const auto& save : file.currentTournaments) {
        save->GetMyTeam()->ToString();
        Use(save->GetCurrentMatch());
    }
    for (const auto& series : file.currentSequenceMatches) {
        series->ToString();
        if (series->currentMatchData) Use(series->currentMatchData);
    }
    file.level->GetLevelForXP(file.xpa->GetXP());
    file.ach->ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProfileFile file;
    try {
        file = ProfileFile::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    // Whatever was accepted must be saved whole and read back to the same thing.
    const std::string saved = file.Serialize();
    ProfileFile again = ProfileFile::Parse(saved);
    if (!file.faults.empty() || !again.faults.empty() || again.Serialize() != saved) std::abort();
    Use(file);
    return 0;
}
