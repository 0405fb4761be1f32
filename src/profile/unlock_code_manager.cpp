/*
 * Fills the run's code list, marks codes the profile has already redeemed, and pays out against
 * it.
 */
#include "profile/unlock_code_manager.h"

void UnlockCodeManager::LoadCodesFromFile(const TextAsset& list) {
    for (const TextRow& row : list.Rows()) {
        codes.emplace_back(row.Int(0), row.Cell(1), row.Int(2),
                           static_cast<::UnlockCode::RewardType>(row.Int(3)));
    }
    // Reached only when every row parsed, so a `DataError` leaves the flag unset.
    hasDownloadedData = true;
    for (auto& code : codes) {
        if (code.IsRedeemedInProfile()) code.SetAsUsed();
    }
}

int UnlockCodeManager::UnlockCode(std::string_view text) {
    for (auto& code : codes) {
        // `UseCode` also marks the code, so the search stops at the first acceptance.
        if (code.UseCode(text)) return code.GetReward();
    }
    return 0;
}

void UnlockCodeSetup::OnCreate() {
    if (!UnlockCodeManager::hasDownloadedData)
        UnlockCodeManager::LoadCodesFromFile(TextAsset::Read(codeListCSV));
}
