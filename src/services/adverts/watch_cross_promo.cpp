/*
 * Fetches a list of apps to promote, then shows a random one when the match counter says it is
 * time. DownloadAdsSettings has to fill the list before Show can succeed. Show opens the panel and
 * starts the picture download, and GoToAd opens the address that Show stored.
 */
#include "services/adverts/watch_cross_promo.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/bitmap.h"
#include "services/adverts/watch_ad_earn_credit.h"
#include "services/content/download.h"
#include "services/kx_analytics.h"
#include "services/links/links.h"
#include "services/server_settings.h"

namespace {

bool IsPromotionDue() {
    const int64_t offset = ServerSettings::GetInt(ServerSettings::CROSSPROMOMODULOOFFSET);
    const int period = ServerSettings::GetIntOne(ServerSettings::CROSSPROMOMODULO);
    // With a period of 4 and an offset of 1, a promotion is due at the counts 3, 7 and 11.
    // TriggerPostGameAd advances the count, so the order of the two calls after a match decides
    // which count is tested here.
    return (WatchAdEarnCredit::matchesTriggerPostGame + offset) % period == 0;
}

}  // namespace

engine::Routine WatchCrossPromo::DownloadAdsSettings(bool hideOnFinish) {
    if (!lines_.empty()) co_return;
    // The routine runs on the caller, so this panel can be destroyed during the wait. The
    // reference is tested before any member is touched again.
    const engine::Ref<WatchCrossPromo> alive = this;
    platform::HttpResponse answer;
    const platform::HttpRequest request{adsURL};
    co_await Download(request, answer);
    if (!alive) co_return;
    if (answer.Ok()) {
        for (const std::string& line : engine::Split(answer.body, '\n')) lines_.push_back(ParseEntry(line));
    }
    if (hideOnFinish) Self().SetActive(false);
}

std::optional<WatchCrossPromo::Entry> WatchCrossPromo::ParseEntry(const std::string& line) {
    const auto cells = engine::Split(line, ',');
    const auto app = cells.size() >= 2 ? platform::WebAddress(cells[1]) : std::nullopt;
    // An entry is worthless without a usable app address, but a bad picture address merely becomes
    // an empty one.
    if (!app) return std::nullopt;
    return Entry{platform::WebAddress(cells[0]).value_or(""), *app};
}

bool WatchCrossPromo::Show() {
    if (lines_.size() < 2 || !IsPromotionDue()) return false;
    const auto& entry = lines_[engine::Random().Range(0, static_cast<int>(lines_.size()))];
    // Drawing a line that was no entry counts as showing nothing this time. There is no second
    // draw.
    if (!entry) return false;

    Self().SetActive(true);
    url = entry->appAddress;
    // The panel is already open while the picture loads, and url is set by then, so a click works
    // at once.
    Run(DownloadImageURL(entry->pictureAddress));
    KXAnalytics::CustomEvent("Ads", {"CrossPromoShown", url, 1});
    return true;
}

engine::Routine WatchCrossPromo::DownloadImageURL(std::string address) {
    platform::HttpResponse answer;
    const platform::HttpRequest request{address, platform::HttpRequest::Content::Picture};
    co_await Download(request, answer);
    try {
        image->bitmap = std::make_shared<engine::Bitmap>(engine::Bitmap::FromDownload(answer.body));
    } catch (const std::runtime_error&) {
        // Lost or broken: the panel goes without, and its link still works.
        image->bitmap.reset();
    }
}

void WatchCrossPromo::GoToAd() {
    KXAnalytics::CustomEvent("Ads", {"CrossPromoClicked", url, 1});
    OpenDownloadedAddress(url);
}
