#pragma once

#include <functional>
#include <string>

namespace platform {

/// Hands a web or mail address to the desktop's own handler; a failure is logged.
void OpenAddress(const std::string& address);

/// Sends this run's addresses to `handler` instead.
void SetAddressHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
