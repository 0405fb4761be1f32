#pragma once

#include "engine/scene/component.h"

namespace art {

/// Keeps a fielder's name tag, a Text3D on the same object, the size a television caption would be: never
/// more than a small share of the picture, and gone once the camera is near enough to show who he is.
class NameTagSize : public engine::Component {
public:
    /// The letters' height far from the camera, in metres.
    float height = 0.3f;

    void OnLateUpdate() override;
};

}  // namespace art
