/*
 * Keeps the graphics level as an index into a small table of labels and engine qualities. Starting
 * reads the index from the preferences; each trigger moves it on, applies it and stores it.
 */
#include "frontend/settings/toggle_graphics.h"

#include "engine/render/quality.h"
#include "platform/preferences.h"

using engine::Quality;
using platform::Prefs;

namespace {

constexpr char kSetting[] = "graphics";
constexpr struct {
    const char* label;
    int quality;
} kLevels[] = {{"Low", Quality::kLow}, {"Med", Quality::kMedium}, {"High", Quality::kHigh}};
constexpr int kLevelCount = std::size(kLevels);

bool IsLevel(int option) {
    return option >= 0 && option < kLevelCount;
}

}  // namespace

void ToggleGraphics::OnStart() {
    if (!Prefs().HasKey(kSetting)) Prefs().SetInt(kSetting, 0);
    currentOption_ = Prefs().GetInt(kSetting);
    // A stored index outside the table is not applied, since Apply indexes without a check.
    if (IsLevel(currentOption_)) Apply();
}

void ToggleGraphics::Trigger() {
    // Brings any stored index into range while stepping: 2 wraps to 0, and -1 gives (-1 + 3 + 1) %
    // 3 = 0.
    currentOption_ = (currentOption_ % kLevelCount + kLevelCount + 1) % kLevelCount;
    Apply();
    Prefs().SetInt(kSetting, currentOption_);
}

void ToggleGraphics::Apply() {
    Quality::SetLevel(kLevels[currentOption_].quality);
    if (text) text->text = kLevels[currentOption_].label;
}
