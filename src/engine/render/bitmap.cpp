/*
 * Turns encoded pictures into plain RGBA bytes, paints on them and encodes them as PNG. Assets,
 * SVG text and downloads pass through `Reading` into an SDL stream, and `Adopt` takes over the
 * surface that the decoder returns. A download is first measured by its header, so the limits
 * apply before any decoding. All painting ends in `Set`, which drops pixels outside the bitmap, so
 * shapes may overhang the edges.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/base/assets.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// The stream reads `bytes` in place, so they must outlive it. Callers keep it as a temporary that
// closes after the decoder returns, which is why the decoders must not close it themselves.
Stream Reading(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("the picture is empty");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of `decoded`. Null, a decoder's sign of failure, gives a null `rgba` too, so one
// check covers both decoding and conversion.
Bitmap Adopt(SDL_Surface* decoded) {
    const Surface original(decoded, SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("the picture cannot be decoded: {}", SDL_GetError()));
    Bitmap bitmap({rgba->w, rgba->h});
    // Surface rows may be padded to `pitch` bytes, while the bitmap's rows are exactly four bytes
    // a pixel, so one block copy would not do.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Bytes(), rgba->w * 4);
    return bitmap;
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    // The cast stops bytes above 0x7f from being sign-extended over the higher bits. Bytes 0x01
    // 0x02 give 1 << 8 | 2 = 258.
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<uint32_t> LongestJpegSide(std::string_view bytes) {
    // A frame segment holds marker (2 bytes), length (2), precision (1), height (2) and width (2),
    // so nine bytes from `at` must exist before the sides are read.
    for (size_t at = kJpegSignature.size(); at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker == 0xff) {  // padding
            ++at;
            continue;
        }
        // These markers have no length, so following one would lose step with the decoder.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
        // C4, C8 and CC lie in the range of frame markers but hold tables or are reserved, so they
        // are stepped over.
        const bool startsFrame = marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        // The length counts its own two bytes but not the marker's two: a length of 16 moves on by
        // 18. Even a length of zero moves forward, so the walk ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// As the header claims it: a few bytes can ask the decoder for gigabytes.
std::optional<uint32_t> LongestSide(std::string_view bytes) {
    if (bytes.starts_with(kJpegSignature)) return LongestJpegSide(bytes);
    // After the 8-byte signature come the chunk's length and its type at 12, then the width at 16
    // and the height at 20, which makes 24 bytes the least that can be measured.
    if (bytes.starts_with(kPngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    return std::nullopt;
}

uint8_t ToByte(float channel) {
    // Clamping comes first because converting a float beyond the byte's range is undefined. The
    // half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

// `Offset(0, size_.y)` is one past the last pixel, hence the byte count: 3 by 2 pixels give 2 * 3
// * 4 = 24. It reads `size_`, which must therefore stay declared before `bytes_`.
Bitmap::Bitmap(PixelSize size, Color fill) : size_(glm::max(size, 0)), bytes_(Offset(0, size_.y)) {
    if (fill != kClear) Paint([fill](Vec2) { return fill; });
}

Bitmap Bitmap::FromAsset(std::string_view name, PixelSize svgSize) {
    const std::string bytes = ReadAsset(name);
    try {
        return name.ends_with(".svg") ? FromSvg(bytes, svgSize) : Adopt(IMG_Load_RW(Reading(bytes).get(), 0));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Asset {}: {}", name, error.what()));
    }
}

Bitmap Bitmap::FromSvg(std::string_view svg, PixelSize size) {
    return Adopt(IMG_LoadSizedSVG_RW(Reading(svg).get(), size.x, size.y));
}

Bitmap Bitmap::FromDownload(std::string_view bytes) {
    const auto side = LongestSide(bytes);
    if (!side) throw std::runtime_error("the picture is neither PNG nor JPEG");
    if (bytes.size() > kMaxDownloadBytes || *side > kMaxDownloadSide)
        throw std::runtime_error("the picture is too large");
    const auto decode = bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return Adopt(decode(Reading(bytes).get()));
}

Color Bitmap::At(int x, int y) const {
    if (!Contains(x, y)) return kClear;
    const uint8_t* pixel = Bytes() + Offset(x, y);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    const uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(Bytes() + Offset(x, y), pixel, sizeof pixel);
}

void Bitmap::Blend(int x, int y, Color color) {
    if (color.a <= 0) return;
    const Color under = At(x, y);
    // The weight is the new colour's share of the joint alpha. Half over half gives 0.5 + 0.5 *
    // 0.5 = 0.75 and a weight of 0.5 / 0.75, about 0.67. The early return for zero alpha also
    // keeps this division from being 0 / 0.
    const float alpha = color.a + under.a * (1 - color.a);
    Set(x, y, Mix(under, color, color.a / alpha).WithAlpha(alpha));
}

void Bitmap::FillRect(PixelSize topLeft, PixelSize size, Color color) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) Blend(topLeft.x + x, topLeft.y + y, color);
    }
}

void Bitmap::Draw(const Bitmap& picture, PixelSize topLeft, Color tint) {
    for (int y = 0; y < picture.size_.y; ++y) {
        for (int x = 0; x < picture.size_.x; ++x)
            Blend(topLeft.x + x, topLeft.y + y, picture.At(x, y) * tint);
    }
}

void Bitmap::Stamp(const Coverage& ink, PixelSize topLeft, Color color) {
    for (int y = 0; y < ink.size.y; ++y) {
        for (int x = 0; x < ink.size.x; ++x)
            Blend(topLeft.x + x, topLeft.y + y,
                  color.WithAlpha(color.a * ink.alpha[y * ink.size.x + x] / 255));
    }
}

std::string Bitmap::ToPng() const {
    // The surface borrows the bitmap's pixels, and the cast only satisfies SDL's signature, since
    // encoding just reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Bytes()), size_.x, size_.y,
                                                             32, size_.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string png(bytes_.size() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(fmt::format("The picture cannot be encoded: {}", SDL_GetError()));
    // The stream was left open by the encoder so that its position can tell how many bytes were
    // written.
    png.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return png;
}

}  // namespace engine
