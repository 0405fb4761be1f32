/*
 * Keeps a record of one finished match on disk, where it outlasts the run, until Forget removes
 * it. New gives the match a random key, Keep writes the record and Pending reads it back. Unbooked
 * then tells whether a career already contains the match by comparing fingerprints, which are
 * hashes of the career's JSON. There is a single record file, so keeping another match replaces
 * the one before.
 */
#include "career/settlement.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <random>

#include "career/career.h"
#include "career/json_serialize_class.h"
#include "data/debug.h"
#include "platform/data_folder.h"

namespace QN {
namespace {

using Json = nlohmann::json;

platform::Path RecordFile() {
    return platform::DeviceFolder() / "settlement.json";
}

}  // namespace

Settlement Settlement::New(const CampaignMatch& played, Match::MatchOutcome outcome) {
    // Four draws, each padded to 8 hex digits, make a key of 32 characters.
    std::random_device entropy;
    return {fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()), played,
            outcome};
}

std::optional<Settlement> Settlement::Pending() {
    try {
        if (!platform::FileExists(RecordFile())) return std::nullopt;
        const Json record = Json::parse(platform::ReadFile(RecordFile()));
        Settlement settlement;
        // A missing member or one of the wrong type throws, so a damaged record counts as nothing
        // pending. Only fileBefore may be absent; it then reads as empty.
        settlement.key = record.at("key");
        settlement.played.index = record.at("id");
        settlement.played.season = record.at("se");
        settlement.played.ticketPrice = record.at("tp");
        settlement.played.rewardGold = record.at("ge");
        settlement.played.rewardTokensCount = record.at("pt");
        settlement.outcome = static_cast<Match::MatchOutcome>(record.at("outcome").get<int>());
        settlement.booked = record.at("booked");
        settlement.fileBefore = record.value("fileBefore", "");
        return settlement;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("The unsettled match could not be read: {}", error.what()));
        return std::nullopt;
    }
}

std::optional<Settlement> Settlement::Unbooked(const Career& career) {
    auto settlement = Pending();
    if (settlement && settlement->IsBookedIn(career)) return std::nullopt;
    return settlement;
}

void Settlement::Keep() const {
    // Pending reads these same names, so a change here has to be made there too.
    const Json record = {{"key", key},
                         {"id", played.index},
                         {"se", played.season},
                         {"tp", played.ticketPrice},
                         {"ge", played.rewardGold},
                         {"pt", played.rewardTokensCount},
                         {"outcome", static_cast<int>(outcome)},
                         {"booked", booked},
                         {"fileBefore", fileBefore}};
    try {
        platform::ReplaceFile(RecordFile(), record.dump());
    } catch (const platform::IoError& error) {
        Debug::LogError(error.what());
    }
}

void Settlement::Forget() {
    try {
        platform::RemoveFile(RecordFile());
    } catch (const platform::IoError& error) {
        Debug::LogError(error.what());
    }
}

bool Settlement::IsBookedIn(const Career& career) const {
    // Without fileBefore, the career must match `booked` exactly, and an empty `booked` means not
    // yet. With it, any difference from that earlier state counts as booked.
    if (fileBefore.empty()) return !booked.empty() && booked == Fingerprint(career);
    return Fingerprint(career) != fileBefore;
}

std::string Settlement::Fingerprint(const Career& career) {
    // FNV-1a: the same in every run, unlike the standard library's hash.
    uint64_t hash = 14695981039346656037ull;
    // The product wraps at 64 bits, as unsigned arithmetic does. Reading the bytes as unsigned
    // keeps those above 127 from being sign-extended, which would alter the hash.
    for (const unsigned char byte : JsonSerializeClass::ToJson(career))
        hash = (hash ^ byte) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

}  // namespace QN
