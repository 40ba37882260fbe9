#include "content/art/cloths.hpp"

#include "content/art/surfaces.hpp"
#include "content/art/table_layout.hpp"

namespace snooker::art {
namespace {

using namespace layout;

struct Dye {
    std::string_view name;
    std::uint32_t rgb;
};

/// Each is dull enough for the ball nearest to it in colour to stand out.
constexpr Dye kDyes[kClothCount] = {
    {"Club green", 0x238A40}, {"Tournament blue", 0x1F6FA8}, {"Burgundy", 0x702236},
    {"Teal", 0x177F7C},       {"Violet", 0x5C3F8F},          {"Camel", 0xA3834D},
    {"Olive", 0x627A2E},      {"Slate", 0x5F6A75},           {"Midnight", 0x263A70},
};

Color dyeOf(int table) {
    return Color::hex(kDyes[std::clamp(table, 1, kClothCount) - 1].rgb);
}

std::string css(Color color) {
    const Pixel pixel = Pixel::from(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

// The preview is drawn in the table's own units, about its centre.

std::string svgDisc(Vec3 place, float radius, std::string_view paint) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" {}/>)", place.x - kCenter.x,
                       kCenter.z - place.z, radius, paint);
}

std::string svgPlate(float margin, float rounding, std::string_view fill) {
    const Vec2 half = Vec2(kHalfLength, kHalfWidth) + margin;
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", -half.x,
                       -half.y, 2 * half.x, 2 * half.y, rounding, fill);
}

constexpr float kRadius = 0.8F;  // Of a ball: larger than life, to be seen on a tile.

std::string svgBalls(const std::vector<BallPlace>& balls) {
    std::string svg;
    for (const BallPlace& ball : balls) {
        const Color color = ball.number == 0 ? colors::White : ballColor(ball.number);
        svg += svgDisc(ball.spot + Vec3(0.2F, 0, -0.25F), kRadius, R"(fill-opacity="0.35")");
        svg += svgDisc(ball.spot, kRadius, fmt::format(R"(fill="{}")", css(color)));
        svg += svgDisc(ball.spot + Vec3(-0.25F, 0, 0.28F), 0.2F, R"(fill="#fff" opacity="0.75")");
    }
    return svg;
}

std::string svgTable(Color dye, const std::vector<BallPlace>& balls) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-32 -18 64 36" width="64" height="36">)"
        R"(<radialGradient id="c" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="33">)"
        R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient>)",
        css(shaded(dye, 1.12F)), css(shaded(dye, 0.72F)));
    svg += svgPlate(3.6F, 2.6F, "#4a2010") + svgPlate(3.3F, 2.3F, "#6e3519");
    svg += svgPlate(1.1F, 0, css(shaded(dye, 0.85F))) + svgPlate(0.2F, 0, css(shaded(dye, 0.45F)));
    svg += svgPlate(0, 0, "url(#c)");
    svg += fmt::format(R"(<path d="M{0} {1}V{2}M{0} {3}a{4} {4} 0 0 0 0 {5}" fill="none" )"
                       R"(stroke="#fff" stroke-opacity="0.55" stroke-width="0.16"/>)",
                       kBaulkLineX - kCenter.x, -kHalfWidth, kHalfWidth, -kDeeRadius, kDeeRadius,
                       2 * kDeeRadius);
    for (const PocketHole& pocket : kPockets) {
        svg += svgDisc(pocket.center, pocket.radius + 0.35F,
                       R"(fill="#070606" stroke="#c9a552" stroke-width="0.35")");
    }
    return svg + svgBalls(balls) + "</svg>";
}

}  // namespace

std::string_view clothName(int table) {
    return kDyes[std::clamp(table, 1, kClothCount) - 1].name;
}

Texture clothTexture(int table) {
    return tile(fmt::format("cloth {}", table), 256, 256, [dye = dyeOf(table)](Vec2 uv) {
        const float threads = tileNoise(uv, 256, 64) + tileNoise(uv, 64, 256);
        const float nap = 0.018F * tileNoise(uv, 48, 64) + 0.008F * tileNoise(uv, 9, 20);
        return shaded(dye, 1 + 0.04F * threads + nap);
    });
}

std::vector<Texture> clothTextures() {
    std::vector<Texture> textures;
    for (int table = 1; table <= kClothCount; ++table) textures.push_back(clothTexture(table));
    return textures;
}

Texture clothPreview(int table) {
    return Texture::named(fmt::format("cloth preview {}", table), [table] {
        return Bitmap::fromSvg(svgTable(dyeOf(table), ballsSetUp(kRadius)), 448, 252);
    });
}

Texture positionPreview(const std::vector<BallPlace>& balls) {
    return Texture([balls] { return Bitmap::fromSvg(svgTable(dyeOf(1), balls), 960, 540); });
}

}  // namespace snooker::art
