/*
 * Moves pictures between files, SVG and a tightly packed pixel array, and mixes their colours.
 * Whatever SDL loads goes through adopt, which brings it to one byte order and frees SDL's
 * surface, so the rest of the code deals only with Pixel rows. Colours are stored as bytes but
 * worked out as floats, with Pixel::from and Pixel::color as the way there and back.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image reports through SDL's own error text, so this serves the failures of both libraries.
[[noreturn]] void fail(std::string_view verb, std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {} {}: {}", verb, what, SDL_GetError()));
}

// Takes ownership of `loaded`. Null stands for a load that failed and throws here, so callers pass
// on results unchecked.
Bitmap adopt(SDL_Surface* loaded, std::string_view what) {
    Surface rgba(loaded, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads `loaded` before reset frees it. If it fails, the pointer ends up
        // null and the check below reports it.
        rgba.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) fail("read", what);

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // A surface's rows may be padded, so the source advances by its pitch while the bitmap's rows
    // follow each other without gaps.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        std::memcpy(&bitmap.at(0, y), row, sizeof(Pixel) * static_cast<std::size_t>(rgba->w));
    }
    return bitmap;
}

// Closes the stream whether or not the drawing could be rendered. A null stream means that the
// file did not open or that the text was empty, which SDL refuses.
Bitmap renderSvg(SDL_RWops* stream, int width, int height, std::string_view what) {
    if (stream == nullptr) fail("read", what);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    return adopt(surface, what);
}

Pixel over(Pixel top, Pixel bottom) {
    // These shortcuts also keep the division below from meeting an alpha of 0.
    if (top.a == 255 || bottom.a == 0) return top;
    if (top.a == 0) return bottom;
    const Color above = top.color();
    const Color below = bottom.color();
    // Two layers of alpha 0.5 give 0.5 + 0.5 * 0.5 = 0.75, and the upper one then has 0.5 / 0.75,
    // two thirds, of the colour.
    const float alpha = above.a + below.a * (1 - above.a);
    return Pixel::from(lerp(below, above, above.a / alpha).withAlpha(alpha));
}

}  // namespace

Pixel Pixel::from(Color color) {
    const auto byte = [](float value) {
        // Rounds to the nearest step, so 0.5 becomes 128. Negative values and NaN fail the
        // comparison and give 0; what exceeds 1 gives 255.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0F) * 255 + 0.5F : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::color() const {
    const auto share = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {share(r), share(g), share(b), share(a)};
}

// The index of the row after the last is the number of pixels. indexOf reads `width_`, which
// therefore has to stay declared before `pixels_`.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(indexOf(0, height)) {
    if (fill != colors::Clear) std::ranges::fill(pixels_, Pixel::from(fill));
}

Bitmap Bitmap::fromPng(const std::string& path) {
    // Left to IMG_Load, the first use could come from two threads at once.
    [[maybe_unused]] static const int initialised = IMG_Init(IMG_INIT_PNG);
    return adopt(IMG_Load(path.c_str()), path);
}

Bitmap Bitmap::fromSvg(std::string_view text, int width, int height) {
    return renderSvg(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), width, height,
                     "an SVG drawing");
}

Bitmap Bitmap::fromSvgFile(const std::string& path, int width, int height) {
    return renderSvg(SDL_RWFromFile(path.c_str(), "rb"), width, height, path);
}

Bitmap Bitmap::paint(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    Bitmap bitmap(width, height);
    const Vec2 size(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With a width of 4, the first column asks for u = 0.5 / 4 = 0.125.
            const Color color = colorAt((Vec2(x, y) + 0.5F) / size);
            if (color != colors::Clear) bitmap.at(x, y) = Pixel::from(color);
        }
    }
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    // SDL only reads the pixels, but has no constant surface.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) fail("write", path);
}

Color Bitmap::sample(Vec2 uv) const {
    if (pixels_.empty()) return colors::Clear;
    const Vec2 size(width_, height_);
    // Subtracting half a pixel puts the pixel centres on whole numbers: at a width of 4, u = 0.5
    // gives 1.5, midway between columns 1 and 2. The clamp makes the edge pixels carry on outward.
    const Vec2 place = glm::clamp(uv * size - 0.5F, Vec2(0), size - 1.0F);
    const Vec2 share = glm::fract(place);
    const int left = static_cast<int>(place.x);
    const int top = static_cast<int>(place.y);
    const auto channels = [](Pixel pixel) { return Vec4(pixel.r, pixel.g, pixel.b, pixel.a); };
    const auto inRow = [&](int y) {
        // In the last column there is no right neighbour, so the pixel is mixed with itself; the
        // last row is treated alike.
        return glm::mix(channels(at(left, y)), channels(at(std::min(left + 1, width_ - 1), y)),
                        share.x);
    };
    const Vec4 mixed =
        glm::mix(inRow(top), inRow(std::min(top + 1, height_ - 1)), share.y) / 255.0F;
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

void Bitmap::draw(const Bitmap& picture, int left, int top) {
    // Only the overlap is visited, so `left` and `top` may be negative: at a `left` of -3, drawing
    // starts with the picture's column 3.
    for (int y = std::max(top, 0); y < std::min(top + picture.height_, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + picture.width_, width_); ++x) {
            at(x, y) = over(picture.at(x - left, y - top), at(x, y));
        }
    }
}

}  // namespace engine
