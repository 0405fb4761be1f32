#pragma once

#include "platform/nrbf/schema.h"

namespace nrbf {

/// Replaces every record reachable from `slot` by a copy. What was shared is shared among the copies.
void Detach(const Type& type, void* slot);

}  // namespace nrbf
