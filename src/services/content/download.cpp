/*
 * Turns the HTTP client's callback into something a routine can await, by checking once a frame
 * whether the answer has arrived. RefreshThrottle, apart from that, compares the minute of the UTC
 * day with the one stored at the last refresh.
 */
#include "services/content/download.h"

#include <cstdlib>

#include "engine/base/wall_clock.h"
#include "platform/preferences.h"

namespace {

int MinuteOfDay() {
    const engine::CalendarTime now = engine::WallClock::Utc();
    return now.hour * 60 + now.minute;
}

}  // namespace

engine::Routine Download(platform::HttpRequest request, platform::HttpResponse& answer) {
    auto* http = platform::Find<platform::HttpClient>();
    if (!http) {
        answer = {.error = "downloads are not available"};
        co_return;
    }
    // Shared with the client, since this routine may be ended before the answer comes.
    const auto arrived = std::make_shared<std::optional<platform::HttpResponse>>();
    http->Get(request, [arrived](const platform::HttpResponse& response) { *arrived = response; });
    while (!*arrived) co_await engine::NextFrame();
    answer = std::move(**arrived);
}

bool RefreshThrottle::IsDue() const {
    // With 60 minutes, a mark at 10:00 (600) is not yet due at 11:00 (660) but is at 11:01 (661).
    return std::abs(int64_t{platform::Prefs().GetInt(preference)} - MinuteOfDay()) > minutes;
}

void RefreshThrottle::MarkRefreshed() const {
    platform::Prefs().SetInt(preference, MinuteOfDay());
}
