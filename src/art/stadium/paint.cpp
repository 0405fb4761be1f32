/*
 * Supplies the noise, the soft spot and the fitted lettering that the stadium's painters share.
 * The noise keeps no table: each grid corner seeds a generator from its own wrapped coordinates,
 * so a point gives the same value on each call.
 */
#include "art/stadium/paint.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/text/lettering.h"

namespace art {

using namespace engine;

float Noise(Vec2 at, int period) {
    const Vec2 cell = glm::floor(at);
    const auto corner = [&](float right, float down) {
        // Wrapped before seeding, so corner 8 of a period of 8 is corner 0. glm::mod takes the
        // sign of the period, so -1 becomes 7.
        const glm::ivec2 wrapped = glm::mod(cell + Vec2(right, down), static_cast<float>(period));
        return RandomSource(static_cast<uint64_t>(wrapped.x * 7919 + wrapped.y * 104729)).Range(-1.f, 1.f);
    };
    const Vec2 t = glm::smoothstep(0.f, 1.f, at - cell);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

const TexturePtr& SoftSpot() {
    static const auto spot = Texture::Painted([] {
        Bitmap bitmap({64, 64});
        bitmap.Paint([](Vec2 uv) {
            return kWhite.WithAlpha(1 - glm::smoothstep(0.08f, 0.49f, glm::length(uv - 0.5f)));
        });
        return bitmap;
    });
    return spot;
}

void Letter(Bitmap& bitmap, std::string_view text, Vec2 middle, Vec2 room, Color color) {
    TextFormat format{.font = Font::Heading, .size = room.y, .align = Align::Center, .letterSpacing = 0.05f};
    format.size *= std::min(1.f, room.x / std::max(1.f, LayOutText(text, format).extent.x));
    const Coverage ink = RenderLettering(text, format);
    bitmap.Stamp(ink, PixelSize(middle) - ink.size / 2, color);
}

}  // namespace art
