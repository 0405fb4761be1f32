/*
 * Builds the addresses behind the link buttons and hands them to the platform to open.
 */
#include "services/links/links.h"

#include <fmt/core.h>

#include "platform/address.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/http.h"
#include "profile/player_data.h"

// Anything that is not a web address is dropped without a message, so a download cannot start
// another kind of link.
void OpenDownloadedAddress(std::string_view address) {
    if (const auto web = platform::WebAddress(address)) platform::OpenAddress(*web);
}

void OpenPlayStore::Open() {
    platform::OpenAddress("market://details?id=" + platform::Deployment().Text("store.package"));
}

void OpenURL::Trigger() {
    platform::OpenAddress(URL);
}

// Subject and body are percent-encoded because they sit in the address's query: an & in a device's
// model name would otherwise end the subject there.
void SendMail::Send() {
    const platform::Device device = platform::ThisDevice();
    const std::string subject = fmt::format("Beta Feedback (version {}|{}|{})", PlayerData::gameVersion,
                                            device.operatingSystem, device.model);
    platform::OpenAddress(
        fmt::format("mailto:{}?subject={}&body={}", platform::Deployment().Text("supportMail"),
                    platform::PercentEncoded(subject), platform::PercentEncoded("Hi! My feedback is: ")));
}
