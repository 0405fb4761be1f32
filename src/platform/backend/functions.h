#pragma once

#include "platform/backend/wallet.h"

namespace platform {

/// Runs one of the backend's seven functions on `wallet`. Bad arguments give a script error and leave the
/// wallet as it was; an unknown name throws `BackendError`.
FunctionResult RunBackendFunction(const std::string& name, const std::string& argumentsJson,
                                  const Economy& economy, Wallet& wallet);

}  // namespace platform
