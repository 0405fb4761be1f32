#pragma once

#include <string_view>
#include <vector>

#include "data/text_asset.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "profile/unlock_code.h"

/// The built-in list of credit codes.
class UnlockCodeManager {
public:
    static inline bool& hasDownloadedData = engine::PerRun(false);
    static inline auto& codes = engine::PerRun<std::vector<::UnlockCode>>();

    /// Appends the text's codes: id, code, reward and reward type on each line. Throws `DataError` at a
    /// malformed line, keeping the codes before it.
    static void LoadCodesFromFile(const TextAsset& list);

    /// Redeems the text and returns its reward, which the caller pays; 0 when no code accepts it.
    static int UnlockCode(std::string_view text);
};

/// Loads the code list, unless an earlier scene has.
class UnlockCodeSetup : public engine::Component {
public:
    /// An asset name.
    std::string codeListCSV = "data/credit_codes.csv";

    void OnCreate() override;
};
