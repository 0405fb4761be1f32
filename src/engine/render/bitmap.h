#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/font.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, plain alpha), top row first.
class Bitmap {
public:
    /// Limits on pictures that come from outside the game.
    static constexpr size_t kMaxDownloadBytes = 8 << 20;
    static constexpr int kMaxDownloadSide = 2048;

    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color fill = kClear);

    /// A PNG or SVG asset. An SVG is drawn as large as fits `svgSize`, or at its own size when that is zero.
    /// Throws an error that names the asset.
    static Bitmap FromAsset(std::string_view name, PixelSize svgSize = {0, 0});
    static Bitmap FromSvg(std::string_view svg, PixelSize size = {0, 0});
    /// A downloaded PNG or JPEG. Throws for anything else and, before decoding, for one beyond the limits.
    static Bitmap FromDownload(std::string_view bytes);

    PixelSize Size() const { return size_; }
    const uint8_t* Bytes() const { return bytes_.data(); }
    uint8_t* Bytes() { return bytes_.data(); }

    /// Clear outside the bitmap.
    Color At(int x, int y) const;
    /// These ignore whatever falls outside the bitmap. `Set` replaces; the others paint over.
    void Set(int x, int y, Color color);
    void Blend(int x, int y, Color color);
    void FillRect(PixelSize topLeft, PixelSize size, Color color);
    void Draw(const Bitmap& picture, PixelSize topLeft, Color tint = kWhite);
    void Stamp(const Coverage& ink, PixelSize topLeft, Color color);

    /// Sets every pixel to `colorAt(uv)`, where uv runs from 0 to 1 across and down.
    template <class ColorAt>
    void Paint(ColorAt colorAt) {
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) Set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(size_)));
        }
    }

    std::string ToPng() const;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size_.x + x) * 4; }

    PixelSize size_{0, 0};
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
