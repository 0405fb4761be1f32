#pragma once

#include <map>

#include "engine/render/mesh_builder.h"
#include "engine/render/passes/surfaces.h"

namespace engine {

/// Draws all the `Text3D` of a view in one call, from an atlas that fills as characters are met.
class Letters {
public:
    Letters();

    void Draw(Surfaces& surfaces, const View& view, std::vector<const Text3D*> texts);

private:
    struct Glyph {
        UvRect uv;
        Vec2 offset{0};  ///< from the pen to the top left, in ems, y down
        Vec2 size{0};
    };

    const Glyph& Find(char32_t character);
    void Add(MeshBuilder& builder, const Text3D& text);

    std::shared_ptr<Texture> atlas_;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
