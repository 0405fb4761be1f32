#pragma once

#include <string>

#include "engine/base/event.h"
#include "platform/client.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

/// `RevenuePaid` and `RewardReceived` come from rewarded adverts only.
enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    RewardReceived,
    Hidden
};

struct AdUnit {
    AdFormat format;
    std::string id;
};

/// An advert network. An advert is loaded, shown once, and must then be loaded again.
class AdvertClient : public Client {
public:
    engine::Event<> onStarted;
    engine::Event<const AdUnit&, AdEvent> onAdvert;

    virtual void Start(const std::string& sdkKey, const std::string& userId) = 0;
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;
};

}  // namespace platform
