#pragma once

#include "art/ui/node.h"

namespace art {

/// The game's logo and name, `height` units high.
Node<> Wordmark(engine::Object& parent, float height);

}  // namespace art
