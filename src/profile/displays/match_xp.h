#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/xperience.h"

/// Shows the XP ledger, normally the last match's part of it: row by row, or as one total.
class XPAchievementListDisplay : public engine::Component {
public:
    bool onlyLastMatch = true;
    std::vector<engine::Ref<engine::Object>> showAfterComplete;

    /// The row to copy under this object: a plate with two texts.
    engine::Ref<engine::Image> templateText;
    bool showBothXPandCR = false;

    bool onlyTotalOfLastMatch = false;
    engine::Ref<engine::Text> lastMatchTotalXP;
    bool getCRInstead = false;
    std::string prefix;
    int multiplier = 1;

    void OnCreate() override;

private:
    XPEntries Entries() const;
    void ShowTotal();
    engine::Routine ShowRows();
    void AddRow(const XPAccumulate& entry);
    void Complete();
};

/// Counts the credits shown in `first` over into the balance in `second`. It pays nothing itself.
class FillCRFromOneToAnother : public engine::Component {
public:
    engine::Ref<engine::Text> first, second;

    void OnStart() override { Run(Transfer()); }

private:
    engine::Routine Transfer();
    void Show(int earned, int balance);
};
