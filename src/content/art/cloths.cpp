/*
 * Makes the cloth textures and the menu pictures of the tables. A picture has two layers:
 * `paintQuarter` paints wood and cloth pixel by pixel, and an SVG supplies lines, pockets and
 * balls on a clear ground. `drawTable` mirrors the quarter into a whole and lays the SVG on top,
 * taking the picture's size from it. Both layers map `kView` onto the full picture, which is what
 * keeps them aligned.
 */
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
    // Numbers out of range take the nearest table: 0 gives the first and 12 the last.
    return Color::hex(kDyes[std::clamp(table, 1, kClothCount) - 1].rgb);
}

std::string css(Color color) {
    const Pixel pixel = Pixel::from(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

// The preview is drawn in the table's own units, about its centre.

constexpr Vec2 kView{64, 36};

std::string svgDisc(Vec3 place, float radius, std::string_view paint) {
    // SVG's y grows downward, so z is flipped.
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" {}/>)", place.x - kCenter.x,
                       kCenter.z - place.z, radius, paint);
}

constexpr float kRadius = 0.8F;  // Of a ball: larger than life, to be seen on a tile.

std::string svgBalls(const std::vector<BallPlace>& balls) {
    std::string svg;
    for (const BallPlace& ball : balls) {
        const Color color = ball.number == 0 ? colors::White : ballColor(ball.number);
        // Painted in this order so that the ball covers its shadow and the glint lies on the ball.
        // The shadow falls to the lower right, away from the glint.
        svg += svgDisc(ball.spot + Vec3(0.2F, 0, -0.25F), kRadius, R"(fill-opacity="0.35")");
        svg += svgDisc(ball.spot, kRadius, fmt::format(R"(fill="{}")", css(color)));
        svg += svgDisc(ball.spot + Vec3(-0.25F, 0, 0.28F), 0.2F, R"(fill="#fff" opacity="0.75")");
    }
    return svg;
}

/// The lines, the pockets and the balls.
std::string svgFittings(const std::vector<BallPlace>& balls) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                  R"(viewBox="{0} {1} {2} {3}" width="{2}" height="{3}">)",
                                  -kView.x / 2, -kView.y / 2, kView.x, kView.y);
    // The first stroke is the baulk line. The second starts at the top of the D and arcs down by
    // its diameter; sweep flag 0 makes it bulge to the left.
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

/// A rectangle that reaches `margin` beyond the bed.
struct Plate {
    float margin;
    float rounding;
    Color color;

    /// Negative inside it. `place` lies in the quarter where x and y are positive.
    [[nodiscard]] float distanceTo(Vec2 place) const {
        // Measured from the centre of the rounded corner. Past it on both axes the distance is the
        // diagonal one: with no rounding, 3 and 4 beyond the sides give 5. Elsewhere the larger
        // axis decides.
        const Vec2 beyond = place - Vec2(kHalfLength, kHalfWidth) - margin + rounding;
        return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) -
               rounding;
    }
};

/// The top left quarter of the wood and the cloth, for a picture of that size.
Bitmap paintQuarter(Color dye, int width, int height) {
    constexpr float kLampReach = 33;
    const Color lit = shaded(dye, 1.12F);
    const Color dim = shaded(dye, 0.72F);
    const Color edge = Color::hex(0x4A2010);
    // Table units per pixel: 64 / 448 is a seventh.
    const float pixel = kView.x / static_cast<float>(width);
    // From the outermost inward, because each plate is laid over those before it.
    const Plate surround[] = {{3.6F, 2.6F, edge},
                              {3.3F, 2.3F, Color::hex(0x6E3519)},
                              {1.1F, 0, shaded(dye, 0.85F)},
                              {0.2F, 0, shaded(dye, 0.45F)}};
    return Bitmap::paint(width / 2, height / 2, [&](Vec2 uv) {
        // The picture's top left corner becomes (32, 18) and the quarter's last corner the table's
        // centre, which keeps both coordinates positive as `distanceTo` needs.
        const Vec2 place = (1.0F - uv) * kView / 2.0F;
        const Plate bed{0, 0, lerp(lit, dim, glm::length(place) / kLampReach)};
        // Deep inside the bed nothing beneath would show, so most pixels skip the plates.
        if (bed.distanceTo(place) < -pixel) return bed.color;
        const auto over = [&](const Plate& plate, Color under) {
            // An edge through the pixel's middle gives a half blend. Farther away the weight
            // leaves 0..1 and `lerp` has to limit it.
            return lerp(under, plate.color, 0.5F - plate.distanceTo(place) / pixel);
        };
        // Clear, but already in the colour of the outermost plate, so the blended rim takes on no
        // other tint.
        Color color = edge.withAlpha(0);
        for (const Plate& plate : surround) color = over(plate, color);
        return over(bed, color);
    });
}

/// Wide areas are slow to render from SVG, so they are painted. Both sides must be even.
Bitmap drawTable(Color dye, const Bitmap& fittings) {
    const int width = fittings.width();
    const int height = fittings.height();
    const Bitmap quarter = paintQuarter(dye, width, height);
    Bitmap picture(width, height);
    // The far half reads the quarter backward: in a width of 448, x = 223 and x = 224 both read
    // column 223. With an odd side the middle line would fall outside the quarter.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = quarter.at(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
    }
    picture.draw(fittings, 0, 0);
    return picture;
}

}  // namespace

std::string_view clothName(int table) {
    return kDyes[std::clamp(table, 1, kClothCount) - 1].name;
}

Texture clothTexture(int table) {
    return tile(fmt::format("cloth {}", table), 256, 256, [dye = dyeOf(table)](Vec2 uv) {
        // The same two counts, swapped, stretch the noise along one axis and then the other, like
        // crossing threads.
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
    const auto draw = [table] {
        // Shared by all the tables, as only the cloth differs; the SVG is rendered once, when the
        // first preview is drawn.
        static const Bitmap fittings = Bitmap::fromSvg(svgFittings(ballsSetUp(kRadius)), 448, 252);
        return drawTable(dyeOf(table), fittings);
    };
    return Texture::named(fmt::format("cloth preview {}", table), draw, {.mipmaps = false});
}

Texture positionPreview(const std::vector<BallPlace>& balls, int width) {
    const auto draw = [balls, width] {
        // A width of 32 gives a height of 18, and multiples keep both even. A width of 48 would
        // give 27, whose middle row has no match in a quarter of 13 rows.
        return drawTable(dyeOf(1), Bitmap::fromSvg(svgFittings(balls), width, width * 9 / 16));
    };
    return Texture(draw, {.mipmaps = false});
}

}  // namespace snooker::art
