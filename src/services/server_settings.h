#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/routine.h"

/// Named values from the content server that tune adverts and leaderboards without a new build.
class ServerSettings {
public:
    /// Keys and values in the order they were added.
    using Table = std::vector<std::pair<std::string, std::string>>;

    static constexpr char PLAKC[] = "plak";
    static constexpr char ADVERTS[] = "adv";
    static constexpr char ADMODULUS[] = "admodulo";
    static constexpr char SUPERSONIC[] = "supsoni";
    static constexpr char ADMOB[] = "admo";
    static constexpr char FYBER[] = "fybe";
    static constexpr char FLYMOB[] = "fmo";
    static constexpr char FLYMOBPRIORITY[] = "fmp";
    static constexpr char FLYMOBREQUESTPERCENT[] = "frp";
    static constexpr char ADOVERMODULUS[] = "adovrmodulo";
    static constexpr char MATCHESBEFOREADSINGAME[] = "mbaig";
    static constexpr char INNINGSBEFOREFIRSTAD[] = "ibfa";
    static constexpr char COINSMULTIPLIER[] = "cdl";
    static constexpr char ADSAFTERMATCHMODULO[] = "afm";
    static constexpr char BATTERHIGHSCORETHRESHOLD[] = "wt20hsthre";
    static constexpr char CROSSPROMOMODULO[] = "crosspromomod";
    static constexpr char CROSSPROMOMODULOOFFSET[] = "crosspromooff";
    static constexpr char APPLOVIN[] = "applovin";

    /// The live values. The profile saves and restores them.
    static inline Table& settings = engine::PerRun<Table>();
    static const Table standardSettings;

    /// The live value or, with an error line, the default.
    static std::string Get(std::string_view key);
    /// 0 when the value is no integer.
    static int GetInt(std::string_view key);
    /// For divisors: 1, with an error line, when the value is 0 or no integer.
    static int GetIntOne(std::string_view key);

    /// The content server's address of `path`.
    static std::string ContentURL(std::string_view path);

    /// Refreshes the live values, from the server unless that was done minutes ago, and then always calls
    /// `afterDownload`. The routine does not need this object to outlive the call:
    ///     Run(ServerSettings().DownloadSettings([this] { ... }));
    engine::Routine DownloadSettings(std::function<void()> afterDownload) const;

    std::string settingsURL = ContentURL("/temp/set.txt");
};
