#pragma once

#include "engine/render/mesh_renderer.h"

namespace art {

/// The crowd is a repeating picture of this many seats across and rows down.
inline constexpr int kCrowdSeats = 32;
inline constexpr int kCrowdRows = 14;

/// Shows the crowd on its object's mesh, and keeps it stirring by switching between two pictures of it.
class Crowd : public engine::MeshRenderer {
public:
    explicit Crowd(engine::MeshPtr seats);

    void OnUpdate() override;
};

}  // namespace art
