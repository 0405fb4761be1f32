/*
 * Turns a stack of rings into skinned, painted strips of mesh. AddTo walks the bands between
 * neighbouring rings, asks the painter about each face and hands runs of equal paint to AddStrip,
 * which takes positions from PointAt and normals from NormalAt.
 */
#include "art/figures/body/shell.h"

#include <cmath>

namespace art {

using namespace engine;

Vec3 Shell::PointAt(int ring, int corner) const {
    const Ring& r = rings[glm::clamp(ring, 0, static_cast<int>(rings.size()) - 1)];
    // The half step centres face 0 on heading 0: with four sides its corners are at -45 and 45
    // degrees.
    const Vec3 out = Heading((corner - 0.5f) * 360 / sides);
    // A power below 1 pushes the corners outwards: at 45 degrees, a roundness of 0.45 turns 0.707
    // into about 0.86.
    const auto squared = [&](float v) { return std::copysign(std::pow(std::abs(v), roundness), v); };
    return {x + r.x + r.halfWidth * squared(out.x), r.y, r.z + r.halfDepth * squared(out.z)};
}

Vec3 Shell::NormalAt(int ring, int corner) const {
    // A ring without width has no direction around it for the cross product, so a closed end
    // points straight down or up.
    if (rings[ring].halfWidth == 0) return ring == 0 ? -kUp : kUp;
    const Vec3 around = PointAt(ring, corner + 1) - PointAt(ring, corner - 1);
    const Vec3 up = PointAt(ring + 1, corner) - PointAt(ring - 1, corner);
    return Normalized(glm::cross(Normalized(around), Normalized(up)));
}

void Shell::AddStrip(MeshBuilder& mesh, int band, int firstCorner, int faces) const {
    // Seen from outside, corners count from right to left.
    const auto ringAt = [&](Vec2 at) { return band + 1 - static_cast<int>(std::lround(at.y)); };
    const auto cornerAt = [&](Vec2 at) {
        return firstCorner + static_cast<int>(std::lround((1 - at.x) * faces));
    };
    mesh.Edited([&] { mesh.Surface(faces, 1, [&](Vec2 at) { return PointAt(ringAt(at), cornerAt(at)); }); },
                [&](Vertex& vertex) {
                    // Normals come from the whole shell and not from the strip, so shading runs on
                    // smoothly where the paint changes.
                    vertex.normal = NormalAt(ringAt(vertex.uv), cornerAt(vertex.uv));
                    vertex.skin = {joint, other, rings[ringAt(vertex.uv)].blend};
                });
}

void Shell::AddTo(MeshBuilder& mesh, const Painter& painter) const {
    for (int band = 0; band + 1 < static_cast<int>(rings.size()); ++band) {
        // Folds the faces so that left and right match: seven sides count 0, 1, 2, 3, 3, 2, 1.
        const auto paintOf = [&](int face) { return painter(band, std::min(face, sides - face)); };
        // Joins neighbouring faces of equal paint. The back of a seven-sided leg pad splits its
        // band into strips of 3, 2 and 2 faces from corners 0, 3 and 5; the last run is not joined
        // to the first.
        for (int first = 0, end = 1; first < sides; first = end++) {
            const std::optional<Paint> paint = paintOf(first);
            while (end < sides && paintOf(end) == paint) ++end;
            if (!paint) continue;
            mesh.paletteSlot = static_cast<int>(*paint);
            AddStrip(mesh, band, first, end - first);
        }
    }
}

void Shell::AddTo(MeshBuilder& mesh, Paint paint) const {
    AddTo(mesh, [=](int, int) { return paint; });
}

void Shell::AddBandsTo(MeshBuilder& mesh, const std::vector<Paint>& bands) const {
    // Needs a paint for each band, one fewer than the rings, as at() throws when the list is
    // short.
    AddTo(mesh, [&](int band, int) { return bands.at(band); });
}

}  // namespace art
