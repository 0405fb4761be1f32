#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/starred_match.h"
#include "data/text_asset.h"

struct AuthoredSeries {
    std::string ID;
    std::vector<std::shared_ptr<StarredMatch>> matches;
};

/// Reads a series' JSON, whose keys are described in assets/data/scenarios/README.md. It needs the roster and
/// the team registry. Throws a `DataError` that names the series and the match at fault.
AuthoredSeries ReadSeries(const TextAsset& source);
