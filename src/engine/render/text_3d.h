#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Lettering in the heading face, centred on its object in the xy plane. It reads from the -z side, that is,
/// for someone who looks along the object's +z. Lines break at '\n'.
class Text3D : public Component {
public:
    std::string text;
    Color color;
    /// Of a capital letter, in the object's units.
    float height = 1;
    /// Longer lines are squeezed to this; 0 for no limit.
    float maxWidth = 0;
    /// Reads the right way round even under a mirroring scale.
    bool neverMirrored = true;
    /// Ignores the object's rotation and turns to whichever camera draws it, as a name tag does.
    bool facesCamera = false;
    /// A plate behind the letters, when not clear.
    Color plate = kClear;
};

}  // namespace engine
