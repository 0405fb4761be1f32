#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

/// A panel that now and then promotes another app on the way back from a match.
class WatchCrossPromo : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    /// A text with one "picture address,app address" a line.
    std::string adsURL;
    /// The address of the app on show.
    std::string url;

    /// Fetches the list unless it is there already. Run it on the caller, since this panel may be hidden.
    engine::Routine DownloadAdsSettings(bool hideOnFinish);
    /// Shows a random entry when one is due, and tells whether it did.
    bool Show();
    void GoToAd();
    /// Until then, nothing can be shown.
    bool HasDownloaded() const { return !lines_.empty(); }

private:
    struct Entry {
        std::string pictureAddress, appAddress;
    };

    static std::optional<Entry> ParseEntry(const std::string& line);
    engine::Routine DownloadImageURL(std::string address);

    /// A line that is no entry keeps its place, and with it its chance of being drawn.
    std::vector<std::optional<Entry>> lines_;
};
