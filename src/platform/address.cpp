/*
 * Opens addresses through the run's handler if one is set, and otherwise through SDL, where a
 * non-zero result means failure.
 */
#include "platform/address.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace platform {
namespace {
auto& addressHandler = engine::PerRun<std::function<void(const std::string&)>>();
}

void OpenAddress(const std::string& address) {
    if (addressHandler) return addressHandler(address);
    if (SDL_OpenURL(address.c_str()) != 0) engine::LogError("Cannot open " + address + ": " + SDL_GetError());
}

// Passing an empty function restores SDL, because OpenAddress tests the handler first.
void SetAddressHandler(std::function<void(const std::string&)> handler) {
    addressHandler = std::move(handler);
}

}  // namespace platform
