/*
 * Keeps a writable pointer to each declared identifier, so that Configure can overwrite the
 * strings behind references already handed out.
 */
#include "services/gpg_str.h"

#include <map>

#include "engine/base/per_run.h"
#include "platform/deployment.h"

namespace {

// Built on first use, because Declare runs during static initialization, when a map at namespace
// scope might not exist yet.
std::map<std::string, std::string*>& IdsByKey() {
    static std::map<std::string, std::string*> ids;
    return ids;
}

}  // namespace

const std::string& GPGStr::Declare(const char* key) {
    return *(IdsByKey()[key] = &engine::PerRun<std::string>(key));
}

void GPGStr::Configure() {
    for (const auto& [key, id] : IdsByKey()) *id = platform::Deployment().Text("gamesService.ids." + key);
}
