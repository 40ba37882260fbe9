/*
 * Turns a table of patterns and colours into the pictures of each cue ball: a skin to wrap round
 * the model, a tile and a preview. `Skin::at` gives the colour of a point on the unit sphere, and
 * the painters differ only in how they find that point. The skin map goes through `pointAt`,
 * whereas `paintBalls` works out the visible half of a ball for each pixel and adds light. `artOf`
 * bundles the three textures, for the club ball as for those on sale.
 */
#include "content/art/ball_skins.hpp"

#include "content/art/ball_patterns.hpp"
#include "content/art/surfaces.hpp"
#include "frontend/shop/shelf.hpp"

namespace snooker::art {
namespace {

using namespace patterns;

struct Skin {
    std::string_view name;
    Pattern pattern;
    std::uint32_t ground;
    std::uint32_t first;
    std::uint32_t second;

    // Ink from 0 to 1 blends ground into first, and from 1 to 2 first into second; negative ink
    // blends ground directly into second. One of the two weights is often outside 0..1 (ink 0.5
    // makes the outer one -0.5), so this relies on `lerp` holding its weight within that range.
    [[nodiscard]] Color at(Vec3 point) const {
        const float ink = pattern(point);
        if (ink < 0) return lerp(Color::hex(ground), Color::hex(second), -ink);
        return lerp(lerp(Color::hex(ground), Color::hex(first), ink), Color::hex(second), ink - 1);
    }
};

constexpr std::uint32_t kIvory = 0xF7F3E6;
constexpr std::uint32_t kInk = 0x1A1A1E;
constexpr std::uint32_t kRed = 0xD8232E;
constexpr std::uint32_t kNavy = 0x1B2F78;
constexpr std::uint32_t kGold = 0xE3B23C;
constexpr std::uint32_t kOrange = 0xF5821F;
constexpr std::uint32_t kSky = 0x4FB6F0;
constexpr std::uint32_t kTeal = 0x12A5A0;
constexpr std::uint32_t kViolet = 0x8447C9;
constexpr std::uint32_t kRose = 0xF0569A;

constexpr Skin kClubBall{"Club ball", spots, kIvory, 0xC8202A, 0xC8202A};

/// Each has much that is pale, or a colour that no object ball has, so that none is taken for one.
constexpr std::array<Skin, kBallSkinCount> kSkins{{
    {"Royal band", band, kIvory, kGold, kNavy},
    {"Football", panels, kIvory, 0x9A9A9A, kInk},
    {"Beach ball", segments, kIvory, kRed, kSky},
    {"Gold star", star, kIvory, kNavy, kGold},
    {"Sweetheart", heart, kIvory, 0x8E1220, kRed},
    {"Blue eye", eye, kIvory, 0x2F8FE0, kInk},
    {"Finish line", checks, kIvory, kInk, kRed},
    {"Bullseye", target, kIvory, kRed, kNavy},
    {"Smiler", smile, 0xFFF1B8, kInk, 0xF79A8A},
    {"Carrara", marble, kIvory, 0xB4B8BE, 0x555A64},
    {"Peppermint", spiral, kIvory, kRed, 0x2FA866},
    {"Planet", continents, 0x6FC3F5, 0xF2E6B8, 0x4DAA52},
    {"Tennis", seam, 0xD8EE5A, 0xB0C440, kIvory},
    {"Polka", dots, kIvory, kRose, kTeal},
    {"Sailor", hoops, kIvory, kNavy, kSky},
    {"Leopard", rosettes, 0xF3D9A0, kInk, 0xC98434},
    {"Daisy", flower, 0x9AD4F5, kIvory, kGold},
    {"High tide", waves, kIvory, kSky, kNavy},
    {"Highland", tartan, kIvory, 0xB01828, kNavy},
    {"Harlequin", quarters, kIvory, kViolet, kGold},
    {"New moon", crescent, 0x9A7FE0, 0xFFF3B8, kIvory},
    {"Ace", diamond, kIvory, kInk, kRed},
    {"Sunrise", rays, kIvory, kOrange, kRed},
    {"Zigzag", chevrons, kIvory, kTeal, kOrange},
    {"Atlas", grid, kIvory, kSky, kNavy},
    {"Racing stripe", band, 0xBFE6F7, kInk, kOrange},
    {"Cup final", panels, 0xF9E7B0, kIvory, kViolet},
    {"Big top", segments, 0xFFE9A8, kViolet, kTeal},
    {"Sheriff", star, 0xB9C4D0, kIvory, kRed},
    {"Heart of gold", heart, 0xC9A8F0, kIvory, kGold},
    {"Dragon's eye", eye, 0xE8F0C0, 0xF0701A, kInk},
    {"Picnic", checks, kIvory, kTeal, kGold},
    {"Archer", target, 0xBFE6F7, kGold, kInk},
    {"Frosty", smile, 0xCDEFFF, kNavy, 0xC9A8F0},
    {"Jade", marble, 0xDDF5E4, 0x5CC79A, 0x13684C},
    {"Hypnotist", spiral, kIvory, kInk, kViolet},
    {"Dairy", continents, kIvory, 0x4A4A4A, kInk},
    {"Home run", seam, kIvory, kRed, 0xE8D8C0},
    {"Confetti", dots, 0x7FDCD4, kIvory, kViolet},
    {"Bumblebee", hoops, 0xFFF1B8, kInk, kOrange},
    {"Snow leopard", rosettes, 0xEEF2F6, 0x30343C, 0xA8B2C0},
    {"Orchid", flower, kIvory, kViolet, kRose},
    {"Lava", waves, 0xFFF1B8, kOrange, 0xA81818},
    {"Lowland", tartan, 0xDDF0F0, 0x14607A, kGold},
    {"Crash test", quarters, kIvory, kOrange, kInk},
    {"Harvest moon", crescent, kIvory, kOrange, kNavy},
    {"Sapphire", diamond, 0xDCE8F8, kGold, 0x1F4CD0},
    {"Polar star", rays, kIvory, kSky, kNavy},
    {"Carnival", chevrons, 0xFFF1B8, kRose, kNavy},
    {"Neon", grid, 0x6A2FB0, kRose, 0x9CFFF4},
}};

/// The point that a skin's uv stands for; the middle of the map is the face.
Vec3 pointAt(Vec2 uv) {
    // v runs from the top pole to the bottom one and u once round. (0.5, 0.5) gives (0, 0, 1), the
    // face, and (0.75, 0.5) gives (1, 0, 0). The map's left and right edges meet at the back.
    const float ring = std::sin(uv.y * kPi);
    const float turn = (uv.x - 0.5F) * 2 * kPi;
    return {ring * std::sin(turn), std::cos(uv.y * kPi), ring * std::cos(turn)};
}

/// The ball so many times in a row, each rolled a little further.
Bitmap paintBalls(const Skin& skin, int count, int size) {
    // In cells, each of which is one ball wide: 0.06 stays clear on every side, and a cell of 120
    // pixels holds a radius of 52.8.
    constexpr float kRadius = 0.44F;
    constexpr float kRoll = 36;
    const Vec3 lamp = normalized({-0.42F, 0.58F, 0.7F});
    std::vector<glm::mat3> rolls;
    for (int ball = 0; ball < count; ++ball) {
        // The first ball is not turned and shows its face; a fifth is turned by 144 degrees.
        rolls.emplace_back(angleAxis(kRoll * static_cast<float>(ball), normalized({0.35F, -1, 0})));
    }
    return Bitmap::paint(count * size, size, [&](Vec2 uv) {
        // The whole part picks the ball and the fraction the place in its cell. As the whole part
        // indexes `rolls`, uv.x has to stay below 1.
        const float along = uv.x * static_cast<float>(count);
        const Vec2 point = Vec2(glm::fract(along) - 0.5F, 0.5F - uv.y) / kRadius;
        // Pixels from the ball's edge, positive inside. Adding 0.5 makes it the alpha, so a pixel
        // centred on the edge is half covered and the outline is smooth.
        const float inside = (1 - glm::length(point)) * kRadius * static_cast<float>(size);
        if (inside < -0.5F) return colors::Clear;

        // Pixels on the rim can lie up to half a pixel outside the circle, where the root would be
        // of a negative number. Zero depth and the normalizing put them on the rim instead.
        const Vec3 normal =
            normalized({point, std::sqrt(std::max(1 - glm::dot(point, point), 0.0F))});
        const glm::mat3& roll = rolls[static_cast<std::size_t>(along)];
        const float lit = std::max(glm::dot(normal, lamp), 0.0F);
        // Only the point looked up in the skin is turned. The light uses the unturned normal, so
        // it stays in place while the pattern rolls.
        const Color color = shaded(skin.at(roll * normal), 0.52F + 0.48F * lit);
        // 0.9 to the power of 120 is about 0.000003, so skipping the power below that changes
        // nothing visible.
        const float gleam = lit > 0.9F ? 0.85F * std::pow(lit, 120.0F) : 0;
        return lerp(color, colors::White, gleam).withAlpha(clamp01(inside + 0.5F));
    });
}

/// The shop opens with a dozen of these pictures, so they are not much larger than it shows them.
CosmeticArt artOf(const Skin& skin) {
    const auto picture = [&skin](const char* kind, int count, int size) {
        // The skin is copied into the painter, which therefore does not depend on `artOf`'s
        // argument. The names are built from the skin's name, so two skins must not share one.
        return Texture::named(fmt::format("ball {} {}", kind, skin.name),
                              [skin, count, size] { return paintBalls(skin, count, size); },
                              {.mipmaps = false});
    };
    return {std::string(skin.name),
            tile(fmt::format("skin {}", skin.name), 512, 256,
                 [skin](Vec2 uv) { return skin.at(pointAt(uv)); }),
            picture("tile", 1, 152), picture("preview", 5, 120)};
}

}  // namespace

std::vector<CosmeticArt> ballSkins() {
    std::vector<CosmeticArt> skins;
    // The order of `kSkins` is the item order, so moving an entry changes which ball an item
    // number shows. An array with too few entries would still compile, but the rest would have a
    // null pattern to call.
    for (const Skin& skin : kSkins) skins.push_back(artOf(skin));
    return skins;
}

CosmeticArt clubBall() {
    return artOf(kClubBall);
}

}  // namespace snooker::art
