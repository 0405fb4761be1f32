#pragma once

namespace app {

/// Gives this run its service clients. The data folder and the deployment settings must be in place.
void InstallClients();

}  // namespace app
