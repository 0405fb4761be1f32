/*
 * Converts a profile between its bytes and a `ProfileFile`. Four leading fields come first and are
 * unguarded when read, so a fault there ends the parse. The sections after them go through
 * `ForEachSection` in both directions, which keeps reading and writing in the same order. A fault
 * in a section costs that section alone and is noted in `faults`.
 */
#include "profile/profile_file.h"

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

namespace {

using Section = ProfileFile::Section;

/// Calls `visit` with each section that the file has and the fields that make it up.
template <class Visit>
void ForEachSection(const ProfileFile& file, Visit visit) {
    const auto section = [&](Section name, auto... fields) {
        if (file.Has(name)) visit(name, fields...);
    };
    // The order of these calls is the order of the bytes, so a new section belongs at the end. A
    // version 3 file stops after Experience.
    section(Section::Tournaments, &ProfileFile::currentTournaments);
    section(Section::Statistics, &ProfileFile::statistics);
    section(Section::Experience, &ProfileFile::xpa);
    section(Section::Achievements, &ProfileFile::ach);
    section(Section::PurchasedTeams, &ProfileFile::purchasedTeams);
    section(Section::Level, &ProfileFile::level);
    section(Section::TournamentsWon, &ProfileFile::tournamentsWon);
    section(Section::Trophies, &ProfileFile::trophies);
    section(Section::OldCodes, &ProfileFile::codesUsed);
    section(Section::Series, &ProfileFile::currentSequenceMatches);
    section(Section::Codes, &ProfileFile::codesUsed_new);
    section(Section::Squad, &ProfileFile::squadVersion, &ProfileFile::squadData);
    section(Section::Settings, &ProfileFile::settings);
}

/// Reads on after a fault, so that the sections behind it stay in step.
template <class T>
void ReadGuarded(nrbf::Reader& reader, T& field, Section section, ProfileFile::Faults& faults) {
    try {
        field = reader.Read<T>();
    } catch (const nrbf::FormatError& error) {
        // `emplace` keeps the first fault when both squad fields fail.
        faults.emplace(section, error.what());
    }
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view bytes) {
    nrbf::Reader reader(bytes);
    ProfileFile file;
    file.version = reader.Read<int>();
    // Such a file ends after its version; `Serialize` mirrors this.
    if (file.version <= 0) return file;
    file.credits = reader.Read<int>();
    file.hasDisabledAds = reader.Read<bool>();
    file.unlockedTeams = reader.Read<std::vector<int>>();
    ForEachSection(file, [&](Section section, auto... fields) {
        (ReadGuarded(reader, file.*fields, section, file.faults), ...);
        // All the fields of a section fall back together, so a good squad version never stays
        // beside squad data that failed.
        if (file.faults.contains(section)) ((file.*fields = ProfileFile{}.*fields), ...);
    });
    return file;
}

std::string ProfileFile::Serialize() {
    std::string bytes;
    faults.clear();
    nrbf::Write(bytes, version);
    if (version <= 0) return bytes;
    nrbf::Write(bytes, credits);
    nrbf::Write(bytes, hasDisabledAds);
    nrbf::Write(bytes, unlockedTeams);
    ForEachSection(*this, [&](Section section, auto... fields) {
        // A refused section is cut back to here, so its half-written bytes do not precede the
        // defaults that the reader will expect.
        const size_t start = bytes.size();
        try {
            (nrbf::Write(bytes, this->*fields), ...);
        } catch (const nrbf::FormatError& error) {
            faults.emplace(section, error.what());
            bytes.resize(start);
            (nrbf::Write(bytes, ProfileFile{}.*fields), ...);
        }
    });
    return bytes;
}
