#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Which picture is which country's flag.
struct FlagsObject {
    struct FlagDict {
        std::string country;
        std::string flag;  ///< an asset name
    };

    std::vector<FlagDict> flags;

    /// Every nationality of the roster, under its member name, such as "WestIndies".
    static const FlagsObject& Standard();

    /// Case does not matter. Empty, with an error logged, for an unknown country.
    std::string GetFlag(std::string_view nationality) const;
};
