#pragma once

#include "frontend/widgets/kestbar.h"
#include "services/kx_advertisement.h"

/// Brings the profile up when the game starts, then the server settings and the adverts, and hands a
/// returning player the thank-you gift.
class SetupPlayerData : public engine::Component {
public:
    /// Optional; without it no dialog is shown.
    engine::Ref<Kestbar> kestbar;
    /// Optional; one is made when the run has none.
    engine::Ref<KXAdvertisement> ads;
    /// Frames until the gift is next tried; -1 once it has been.
    int waitTime = 19;

    void OnCreate() override;
    void OnUpdate() override;

    void AfterServerSettingsLoad();

private:
    void ReportUnreadableProfile();
    void RedeemThankYouCode();
};
