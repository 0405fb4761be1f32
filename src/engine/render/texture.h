#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/handle.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

struct Sampling {
    bool repeat = false;
    /// Keeps a picture smooth when it is drawn small.
    bool mipmaps = true;
};

/// A picture to draw with; uv (0, 0) is its top left. It is painted only when first drawn or measured, so a
/// run without a window pays nothing. A painter that throws is logged once and leaves the texture clear.
class Texture {
public:
    explicit Texture(std::function<Bitmap()> paint, Sampling sampling = {});
    explicit Texture(Bitmap bitmap, Sampling sampling = {});

    static TexturePtr Painted(std::function<Bitmap()> paint, Sampling sampling = {});
    static TexturePtr FromBitmap(Bitmap bitmap, Sampling sampling = {});
    /// Shared by all who ask for that asset at that size. Throws, naming the asset, when there is none.
    static TexturePtr FromAsset(std::string_view name, PixelSize svgSize = {0, 0});
    static TexturePtr FromSvg(std::string svg, PixelSize size = {0, 0});

    const Bitmap& Pixels() const;
    PixelSize Size() const { return Pixels().Size(); }
    /// For a texture that changes, such as an atlas: it is uploaded again when next bound.
    Bitmap& Edit();

    /// To texture unit 0. Shaders read it with **premultiplied** alpha, which filters without dark fringes.
    void Bind() const;

private:
    void Upload() const;

    Sampling sampling_;
    mutable std::function<Bitmap()> paint_;
    mutable Bitmap bitmap_;
    mutable gpu::Handle handle_{gpu::Handle::Kind::Texture};
    mutable bool edited_ = false;
};

}  // namespace engine
