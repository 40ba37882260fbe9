/*
 * Paints small repeating tiles of wood, net, carpet and wallpaper, each from a function of uv that
 * returns a colour. Folded distances from `zigzag` become soft lines through `band`, and these and
 * wrapped noise set the blend of a few colours. The tiles join at their edges because `zigzag`
 * repeats every 1 and `tileNoise` wraps, so pattern counts along u and v must stay whole.
 */
#include "content/art/surfaces.hpp"

namespace snooker::art {
namespace {

// Hashes a lattice point, so the same point gives the same value on every run. Unsigned products
// may wrap, and the top 16 bits, 0..65535, map onto -1..1.
float latticeValue(int x, int y) {
    auto bits =
        static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU + 0x297A2D39U;
    bits = (bits ^ (bits >> 13)) * 0x85EBCA6BU;
    return static_cast<float>(bits >> 16) / 32767.5F - 1;
}

/// 0 at whole numbers and 1 half way between them.
float zigzag(float value) {
    return 2 * std::abs(value - std::round(value));
}

/// 1 within `width` of zero, with a soft edge.
float band(float offset, float width) {
    // Half strength lies at `width` itself: for 0.2 the result is 1 up to 0.12 and 0 from 0.28.
    return 1 - glm::smoothstep(width * 0.6F, width * 1.4F, std::abs(offset));
}

/// Growth rings that wander along the board, 0..1.
float rings(Vec2 uv, float count) {
    const float wander = 1.1F * tileNoise(uv, 2, 3) + 0.25F * tileNoise(uv, 7, 6);
    return zigzag(uv.y * count + wander);
}

}  // namespace

float tileNoise(Vec2 uv, int columns, int rows) {
    const Vec2 place = glm::fract(uv) * Vec2(columns, rows);
    const int x = static_cast<int>(place.x);
    const int y = static_cast<int>(place.y);
    const Vec2 within = place - Vec2(x, y);
    // Eases the blend to a slope of 0 at cell borders, where a linear one would leave creases.
    const Vec2 share = within * within * (3.0F - 2.0F * within);
    // The last cell blends into the first, which closes the seam.
    const int nextX = x + 1 < columns ? x + 1 : 0;
    // The added `columns` gives noises of different widths their own lattice points: 3 columns
    // read 3..5 and 10 read 10..19.
    const auto inRow = [&](int row) {
        return lerp(latticeValue(x + columns, row), latticeValue(nextX + columns, row), share.x);
    };
    return lerp(inRow(y), inRow(y + 1 < rows ? y + 1 : 0), share.y);
}

Color shaded(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

Texture tile(std::string_view name, int width, int height, std::function<Color(Vec2)> colorAt) {
    return Texture::named(
        name, [=, colorAt = std::move(colorAt)] { return Bitmap::paint(width, height, colorAt); },
        {.repeats = true, .blendsMipmaps = false});
}

Texture mahogany() {
    return tile("mahogany", 512, 128, [](Vec2 uv) {
        const float figure = 0.4F * rings(uv, 9) + 0.22F * tileNoise(uv, 3, 7) +
                             0.16F * tileNoise(uv, 10, 64) + 0.09F * tileNoise(uv, 96, 128);
        return lerp(Color::hex(0x3A1A0F), Color::hex(0x733B20), 0.3F + figure);
    });
}

Texture ash() {
    // At v 0.5 the phase is 2.2 ahead, which moves a ring back by 2.2 / 5 = 0.44 of the tile and
    // so forms the arrow's point.
    return tile("ash", 256, 64, [](Vec2 uv) {
        // The rings break through the turned shaft as a row of arrows.
        const float arrow = zigzag(uv.x * 5 + 2.2F * zigzag(uv.y) + 0.3F * tileNoise(uv, 6, 4));
        const float grain = 0.55F * band(arrow, 0.2F) + 0.2F * tileNoise(uv, 8, 32);
        return lerp(Color::hex(0xD2B488), Color::hex(0x936C3E), 0.15F + grain);
    });
}

Texture pocketNet() {
    return tile("pocket net", 64, 64, [](Vec2 uv) {
        // The smaller distance draws both diagonals without brightening the place where they
        // cross.
        const float cord = band(std::min(zigzag(uv.x + uv.y), zigzag(uv.x - uv.y)), 0.17F);
        return lerp(Color::hex(0x060505), Color::hex(0xCFC3A5), cord);
    });
}

Texture carpet() {
    return tile("carpet", 256, 256, [](Vec2 uv) {
        const Vec2 cell{zigzag(uv.x), zigzag(uv.y)};
        // The inner distance splits the line in two, at sums of 0.95 and 1.05.
        const float trellis = band(std::abs(cell.x + cell.y - 1) - 0.05F, 0.018F);
        // Folding the far half over puts a rosette at the tile's middle as well as its corners.
        const Vec2 fromKnot = cell.x + cell.y < 1 ? cell : 1.0F - cell;
        const float petals = 0.17F + 0.06F * std::cos(4 * std::atan2(fromKnot.y, fromKnot.x));
        const float rosette = band(glm::length(fromKnot) - petals, 0.025F);
        const Color wool =
            lerp(Color::hex(0x52292B), Color::hex(0x96683C), 0.3F * trellis + 0.42F * rosette);
        return shaded(wool, 1 + 0.09F * tileNoise(uv, 128, 128) + 0.03F * tileNoise(uv, 12, 12));
    });
}

Texture wallpaper() {
    return tile("wallpaper", 128, 128, [](Vec2 uv) {
        const float stripe = band(zigzag(uv.x), 0.42F);
        // Falls at u 0.31 and 0.69, one on each side of the broad stripe.
        const float pinstripe = band(zigzag(uv.x) - 0.62F, 0.025F);
        const Color ground = lerp(Color::hex(0x2C4A3B), Color::hex(0x345544), stripe);
        return shaded(lerp(ground, Color::hex(0x8F8450), 0.35F * pinstripe),
                      1 + 0.03F * tileNoise(uv, 64, 32));
    });
}

}  // namespace snooker::art
