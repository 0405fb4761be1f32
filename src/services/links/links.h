#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Opens an address that came from a download, but only a web address.
void OpenDownloadedAddress(std::string_view address);

/// A button's action: the game's page in the store.
class OpenPlayStore : public engine::Component {
public:
    static void Open();
    void Trigger() override { Open(); }
};

/// A button's action: a fixed address.
class OpenURL : public engine::Component {
public:
    std::string URL;

    void Trigger() override;
};

/// A button's action: a feedback mail that already names the build and the device.
class SendMail : public engine::Component {
public:
    static void Send();
    void Trigger() override { Send(); }
};
