#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cricketer.h"
#include "data/text_asset.h"
#include "engine/base/per_run.h"

/// The parsed roster text, which turns player numbers into cricketers.
class DownloadTeamsData {
public:
    using Cricketers = std::vector<std::shared_ptr<Cricketer>>;

    static constexpr const char* kRosterAsset = "data/roster.csv";

    /// True for good once a roster text has been parsed.
    static inline bool& hasDownloadedData = engine::PerRun(false);
    /// Entry k - 1 is player number k.
    static inline auto& dataStrings = engine::PerRun<std::vector<TextRow>>();

    /// Only cuts the text up: a malformed row fails whoever asks for that player.
    static void DownloadFromFile(const TextAsset& roster);

    static bool HasPlayer(int id) { return id >= 1 && id <= std::ssize(dataStrings); }
    /// The cached cricketer, or else a new one with a newly drawn bowling speed. Throws `std::out_of_range`
    /// for an unknown number and `DataError` for a malformed row.
    static std::shared_ptr<Cricketer> MakeCricketer(int id);
    /// The name he goes by; "player 900" for an unknown number.
    static std::string NameOf(int id);
    /// Replaces the cache with the players of that country, or of "All".
    static const Cricketers& MakeAllCricketers(std::string_view country);
    /// The cached players of that country, or of "All"; none before the cache is filled.
    static Cricketers GetAllCricketers(std::string_view country);

    // These throw `std::invalid_argument`.

    /// A blank text is 0.
    static int ConvertString(std::string_view s);
    /// From a hand letter and a style, such as "Rfast" or "Lleg"; an unknown style is medium pace.
    static BowlerType ConvertBowlerType(std::string_view s);
    /// Whether he is right-handed.
    static bool ConvertBowlerHand(std::string_view s);
    static bool ConvertBatterHand(std::string_view s) { return ConvertBowlerHand(s); }

private:
    static inline auto& cricketers_ = engine::PerRun<Cricketers>();
};
