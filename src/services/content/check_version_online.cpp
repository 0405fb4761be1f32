/*
 * Downloads a short notice, compares its build number with the running one and shows the outcome
 * in a coloured status line. A newer build also opens the notifier with the details from the
 * notice.
 */
#include "services/content/check_version_online.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "services/content/download.h"

engine::Routine CheckVersionOnline::GetTextFromWWW() {
    platform::HttpResponse answer;
    const platform::HttpRequest request{url};
    co_await Download(request, answer);
    if (!answer.Ok()) {
        ShowStatus("red", "UPDATE CHECK FAILED");
        co_return;
    }

    const auto parts = engine::Split(answer.body, '|');
    // For build 118, "120|New stadium" opens the notifier with "New stadium", while "118|New
    // stadium" reads as up to date. A first part that is no number leaves the status text as it
    // was.
    const auto latest = engine::ParseInt(parts.at(0));
    if (!latest) co_return;
    if (*latest <= PlayerData::gameVersion) {
        ShowStatus("green", "UP-TO-DATE");
    } else if (parts.size() > 1) {
        versionTextDetails->text = parts[1];
        updateNotifier->SetActive(true);
        ShowStatus("orange", fmt::format("LATEST UPDATE IS {}", *latest));
    }
}

void CheckVersionOnline::ShowStatus(std::string_view color, std::string_view status) {
    versionText->text =
        fmt::format("VERSION {}\n<color='{}'>{}</color>", PlayerData::gameVersion, color, status);
}
