/*
 * Turns one profile file into the texts of a browser row. `Of` reads the bytes and has them read
 * twice: `DescribeOpening` takes the leading values directly, then `ProfileFile::Parse` reads the
 * whole and `DescribeSections` prints its parts. Both write into the same summary as they go, so
 * an exception costs only what was still to come, and `Of` turns it into the failure text. The
 * `Print` functions share `Lines` for their layout.
 */
#include "profile/browser/save_file_summary.h"

#include <fmt/core.h>

#include "data/league.h"
#include "platform/files.h"
#include "platform/nrbf/reader.h"
#include "profile/profile_file.h"
#include "profile/stored_ids.h"
#include "services/server_settings.h"

namespace {

using Section = ProfileFile::Section;

std::string LeagueName(int id) {
    const League* league = StoredLeague(id);
    return league ? league->name : std::to_string(id);
}

/// A line break before each entry and one after the last.
template <class Entry, class Describe>
std::string Lines(const std::vector<Entry>& entries, Describe describe) {
    std::string text;
    for (const Entry& entry : entries) text += "\n" + describe(entry);
    // Entries "A" and "B" give "\nA\nB\n"; an empty list gives a single "\n".
    return text + "\n";
}

/// Field by field, so that a file that breaks off even here shows what it has.
void DescribeOpening(std::string_view bytes, SaveFileSummary& summary) {
    // Each `Read` takes the next value, so these calls must keep the order in which the file
    // stores them: version, credits, ads flag, teams.
    nrbf::Reader reader(bytes);
    const int version = reader.Read<int>();
    summary.header = fmt::format("v{}.0", version);
    // Ends only this function: the header stays at, say, "v0.0", and `Of` still goes on to parse
    // the whole file.
    if (version <= 0) return;
    // The version is already in the header here, so a file that ends right after it still shows
    // "v13.0".
    summary.header += fmt::format(" - {}CR", reader.Read<int>());
    summary.footer = fmt::format("\nDISABLED ADS VIA IAP? {}", reader.Read<bool>() ? "True" : "False");
    summary.footer += SaveFileSummary::PrintTeams(reader.Read<std::vector<int>>());
}

void DescribeSections(const ProfileFile& file, SaveFileSummary& summary) {
    // A fault takes precedence over the text, and its message goes to the footer even when the
    // text was meant for the header. A section that is neither faulty nor present adds nothing.
    // The text is an argument and so is built before either check: the records it is made from
    // must exist even when their section is absent.
    const auto add = [&](Section section, std::string& to, const std::string& text) {
        if (file.faults.contains(section)) {
            summary.footer += "\nERROR: " + file.faults.at(section);
        } else if (file.Has(section)) {
            to += text;
        }
    };
    std::string& footer = summary.footer;
    add(Section::Tournaments, footer,
        "\n\nTOURNAMENTS CURRENTLY PLAYING: " +
            SaveFileSummary::PrintTournamentData(file.currentTournaments));
    add(Section::Statistics, footer, "\n\nSTATISTICS\n" + file.statistics->ToString());
    add(Section::Experience, summary.header, ", " + file.xpa->ToString());
    add(Section::Achievements, footer, "\nACHIEVEMENTS: " + file.ach->ToString());

    // Unlike `add`, which notes a fault and lets the next section follow, this ends the
    // description. `Of` catches the exception, and what was added before it stays in the summary.
    const auto stopAtFault = [&](Section section) {
        if (file.faults.contains(section)) throw nrbf::FormatError(file.faults.at(section));
    };
    stopAtFault(Section::PurchasedTeams);
    add(Section::PurchasedTeams, footer,
        "\n\nPURCHASED TEAMS: " + SaveFileSummary::PrintTeams(file.purchasedTeams));
    // The level is checked but not printed. A fault in it keeps back everything below, from the
    // tournaments won to the settings.
    stopAtFault(Section::Level);

    add(Section::TournamentsWon, footer,
        "\nTOURNAMENTS WON: " + SaveFileSummary::PrintTournaments(file.tournamentsWon));
    add(Section::Trophies, footer, "\nTROPHIES: " + SaveFileSummary::PrintTrophies(file.trophies));
    add(Section::OldCodes, footer, "\nUNLOCKCODES: " + SaveFileSummary::PrintCodes(file.codesUsed));
    if (!file.Has(Section::Settings)) return;
    // The settings in force, which is what support needs to know, rather than the file's.
    footer += "\nSERVERSETTINGS: " + Lines(ServerSettings::settings, [](const auto& entry) {
                  return entry.first + ": " + entry.second;
              });
}

}  // namespace

SaveFileSummary SaveFileSummary::Of(const std::string& path) {
    SaveFileSummary summary;
    // A missing file gives three empty texts, with no failure to tell it from a blank result.
    if (!platform::FileExists(path)) return summary;
    try {
        const std::string bytes = platform::ReadFile(path);
        // Must come before the parse: if `Parse` throws, the summary still holds the opening.
        DescribeOpening(bytes, summary);
        DescribeSections(ProfileFile::Parse(bytes), summary);
    } catch (const platform::IoError& error) {
        summary.failure = fmt::format("\nCorrupted file: {}", error.what());
    } catch (const nrbf::FormatError& error) {
        summary.failure = fmt::format("\nFATAL ERROR: {}", error.what());
    }
    return summary;
}

std::string SaveFileSummary::PrintTeams(const std::vector<int>& teamIDs) {
    return Lines(teamIDs, StoredTeamName);
}

std::string SaveFileSummary::PrintTournamentData(
    const std::vector<std::shared_ptr<TournamentSaveData>>& saves) {
    // The extra break leaves a blank line between the heading and the first entry, which
    // `PrintTeams` does without.
    return "\n" + Lines(saves, [](const auto& save) {
               return fmt::format("----- {}\nMY TEAM: {}\nDIFFICULTY: {}\nPROGRESS: {}",
                                  save->tournament->name, save->GetMyTeam()->ToString(),
                                  ToString(save->tournament->difficulty), save->GetMyGroup()->name);
           });
}

std::string SaveFileSummary::PrintTournaments(const std::vector<int>& leagueIDs) {
    return "\n" + Lines(leagueIDs, LeagueName);
}

std::string SaveFileSummary::PrintTrophies(const std::vector<std::shared_ptr<Trophy>>& trophies) {
    return "\n" + Lines(trophies, [](const auto& trophy) {
               return fmt::format("---- {}\nWON WITH {}\n{}", LeagueName(trophy->tournamentID),
                                  StoredTeamName(trophy->teamID), trophy->dateWon);
           });
}

std::string SaveFileSummary::PrintCodes(const std::vector<std::shared_ptr<UnlockCode>>& codes) {
    return "\n" + Lines(codes, [](const auto& code) {
               return fmt::format("{} WITH REWARD {}", code->codeString, code->rewardValue);
           });
}
