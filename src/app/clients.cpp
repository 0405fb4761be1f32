#include "app/clients.h"

namespace app {

void InstallClients() {}

}  // namespace app
