/*
 * Paints the cues on sale: a texture for the model, and a tile and a preview for the shop. A wrap
 * is a function from a place on the cue, seen from above, to a colour; the texture and both
 * pictures sample the same function, so they match. Most designs are panels that wrapAround frames
 * with points and brass rings. Wraps are passed on as makers, so a flag's picture is fetched when
 * something is painted and not when the list is built.
 */
#include "content/art/cue_wraps.hpp"

#include "content/art/cue_model.hpp"
#include "content/art/surfaces.hpp"
#include "frontend/flags.hpp"
#include "frontend/shop/shelf.hpp"

namespace snooker::art {
namespace {

// The order fixes the item numbers: item 1 is the first code, and moving a code gives its flag to
// another item.
constexpr std::array<std::string_view, kFlagCueCount> kCueCountries{
    "gb", "ie", "cn", "in", "au", "be", "th", "us", "ar", "at", "bd", "br", "ca",
    "cl", "co", "hr", "cz", "dk", "eg", "fi", "fr", "de", "gh", "gr", "hk", "hu",
    "is", "it", "jm", "jp", "ke", "my", "mt", "mx", "nl", "nz", "ng", "no", "pk",
    "ph", "pl", "pt", "ro", "sg", "za", "kr", "es", "se", "ch", "tr", "ua", "vn"};

constexpr Color kEbony = Color::hex(0x1D1714);
constexpr Color kBrass = Color::hex(0xD9B45B);

/// The colour of a wrap's panel: x runs 0..1 toward the butt, and y 0..1 across the cue as it is
/// seen from above.
using Panel = std::function<Color(Vec2)>;
/// Likewise, of the whole wrap.
using Wrap = std::function<Color(Vec2)>;

/// From the way across a cue to the v of its texture, which runs round it, and back.
float roundFrom(float across) {
    // The side seen from above covers v from 0.25 to 0.75, with 0.5 on top. The way across must
    // stay within 0..1, or asin gives NaN.
    return 0.5F + std::asin(2 * across - 1) / (2 * kPi);
}
float acrossFrom(float round) {
    // Undoes roundFrom on the upper half. On the lower half the sine turns back, so the underside
    // mirrors the top, and the pattern meets itself without a break at v 0 and 1.
    return 0.5F + 0.5F * std::sin((round - 0.5F) * 2 * kPi);
}

/// Ebony points that run up into the ash, and then the panel between two rings of brass.
Wrap wrapAround(Panel panel) {
    constexpr float kStart = 0.16F;
    constexpr float kEnd = 0.95F;
    constexpr float kRing = 0.012F;
    return [panel = std::move(panel)](Vec2 p) {
        // Stretches the part between the rings to 0..1: 0.555 on the wrap is 0.5 on the panel.
        if (p.x > kStart && p.x < kEnd) return panel({(p.x - kStart) / (kEnd - kStart), p.y});
        if (p.x > kStart - kRing && p.x < kEnd + kRing) return kBrass;
        // Four points round the cue, starting at 0.01 and merging by about 0.13, so the ebony is
        // solid before the first ring at 0.148. Behind the last ring the alpha is 1.
        return kEbony.withAlpha(above(p.x - 0.01F - 0.12F * zigzag(roundFrom(p.y) * 4), 0.008F));
    };
}

Wrap flagWrap(int country) {
    constexpr float kFlags = 3;
    constexpr float kSeam = 0.012F;
    constexpr float kRim = 0.04F;  // A flag's picture has a shaded rim and round corners.
    return wrapAround([flag = flagPicture(country)](Vec2 point) {
        const float x = glm::fract(point.x * kFlags);
        if (x < kSeam || x > 1 - kSeam) return kBrass;
        // Maps 0..1 to 0.04..0.96, which cuts off the rim. The alpha of 1 keeps the ash from
        // showing through.
        return flag.sample(Vec2(x, point.y) * (1 - 2 * kRim) + kRim).withAlpha(1);
    });
}

Color candyCane(Vec2 p) {
    // Adding some of y to x slants the stripes, so they seem to wind round the cue. The twist
    // picks green below 0.1, white up to 0.55 and red above.
    const float twist = zigzag(p.x * 9 + p.y * 0.8F);
    const Color sugar =
        lerp(Color::hex(0x2FA866), Color::hex(0xFFF8EE), above(twist - 0.1F, 0.06F));
    return lerp(sugar, Color::hex(0xE0202E), above(twist - 0.55F, 0.06F));
}

Color rainbow(Vec2 p) {
    constexpr std::uint32_t kBands[] = {0xE8302A, 0xF58A1F, 0xFBD92B, 0x36B34A, 0x2589E8, 0x8447C9};
    // Eighteen bands, three rounds of the six colours, bent into chevrons because zigzag peaks at
    // the middle of the cue.
    const auto band = static_cast<std::size_t>(p.x * 18 + 0.8F * zigzag(p.y));
    return Color::hex(kBands[band % std::size(kBands)]);
}

Color tiger(Vec2 p) {
    const float stripe =
        zigzag(p.x * 15 + 0.45F * tileNoise(p, 14, 2)) + 0.3F * tileNoise(p, 22, 2);
    const Color fur =
        lerp(Color::hex(0xF07A12), Color::hex(0xFFD9A0), std::abs(2 * p.y - 1) - 0.3F);
    return lerp(fur, kEbony, above(stripe - 0.62F, 0.1F));
}

Color flames(Vec2 p) {
    const float tongues = zigzag(p.y * 2.5F + 0.22F * std::sin(p.x * 22));
    // Heat grows toward the butt and drops between the tongues. Without noise, at x 0.4 it is 0.46
    // in a tongue's middle, which is orange, and 0.06 between two, which is red.
    const float heat = 1.15F * p.x - 0.4F * tongues + 0.04F * tileNoise(p, 20, 3);
    Color color = lerp(kEbony, Color::hex(0xD0201A), above(heat - 0.02F));
    color = lerp(color, Color::hex(0xF77F14), above(heat - 0.3F));
    return lerp(color, Color::hex(0xFFE14A), above(heat - 0.58F));
}

Color starlight(Vec2 p) {
    const Color sky =
        lerp(Color::hex(0x141C5C), Color::hex(0x9A3CC8), 0.4F + 0.7F * tileNoise(p, 6, 1));
    const float cell = std::floor(p.x * 14);
    // One star to a cell. The sine of the cell's number scatters the stars up and down, the same
    // way at each painting.
    const Vec2 offset =
        glm::abs(Vec2(glm::fract(p.x * 14) - 0.5F, p.y - 0.5F - 0.22F * std::sin(cell * 2.4F)));
    // The sum of square roots draws a star with four thin points and hollow sides, where a plain
    // sum would draw a diamond.
    const float star = std::sqrt(offset.x) + std::sqrt(offset.y);
    return lerp(sky, Color::hex(0xFFF3B8), above(0.62F + 0.1F * std::sin(cell * 5) - star, 0.08F));
}

/// The bare cue at that distance from its tip.
Color woodAt(float x, float across) {
    // These limits repeat those in cueMesh; a change to one needs the other, or the pictures no
    // longer match the model.
    constexpr float kTip = 0.11F;
    constexpr float kFerrule = 0.36F;
    constexpr float kBumper = kCueLength - 0.12F;
    if (x < kFerrule) return x < kTip ? Color::hex(0x4F8FB8) : kBrass;
    if (x > kBumper) return Color::hex(0x2A2826);
    return shaded(Color::hex(0xDDBB84), 1 + 0.08F * tileNoise({x / kCueLength, across / 8}, 9, 24));
}

/// Where a cue lies in a picture, in pixels.
struct CuePose {
    Vec2 butt;
    Vec2 toTip;       ///< Of length 1.
    float length;     ///< Of one unit along the cue...
    float thickness;  ///< ...and across it: stouter than life, to show the wrap.
};

Bitmap paintCue(const Wrap& wrap, int width, int height, const CuePose& pose) {
    return Bitmap::paint(width, height, [&](Vec2 uv) {
        const Vec2 offset = uv * Vec2(width, height) - pose.butt;
        // Counts back from the butt's end. In the preview, 22 units of 50.4 pixels are 1108.8, so
        // the tip lies about 5 pixels from the left edge.
        const float x = kCueLength - glm::dot(offset, pose.toTip) / pose.length;
        const float radius = lerp(kCueTipRadius, kCueButtRadius, x / kCueLength) * pose.thickness;
        const float side = glm::dot(offset, Vec2(pose.toTip.y, -pose.toTip.x));
        // Pixels to the nearest edge of the cue, negative outside. The alpha at the end turns the
        // half pixel on either side of the edge into a smooth rim.
        const float inside =
            std::min({radius - std::abs(side), x * pose.length, (kCueLength - x) * pose.length});
        if (inside < -0.5F) return colors::Clear;

        // The rim's outer half pixel lies past the radius; without the clamp the square root below
        // would be of a negative number.
        const float across = std::clamp(side / radius, -1.0F, 1.0F);
        Color color =
            x <= kCueWrapStart
                ? colors::Clear
                : wrap({(x - kCueWrapStart) / (kCueLength - kCueWrapStart), 0.5F + across / 2});
        if (color.a < 1) color = lerp(woodAt(x, across), color, color.a);
        const float gleam = 0.22F * (1 - glm::smoothstep(0.0F, 0.3F, std::abs(across + 0.5F)));
        // The root is the height of a round surface: full brightness along the middle, 0.91 at 0.6
        // of the way out and 0.55 at the edge.
        color = shaded(color, 0.55F + 0.45F * std::sqrt(1 - across * across));
        return lerp(color, colors::White, gleam).withAlpha(clamp01(inside + 0.5F));
    });
}

/// The shop opens with a dozen of these pictures, so they are not much larger than it shows them.
CosmeticArt cueArt(std::string_view name, const Texture& texture,
                   const std::function<Wrap()>& makeWrap) {
    const auto picture = [&](const char* kind, int width, int height, CuePose pose) {
        // Copies the maker, size and pose, because the painting may run after this call has
        // returned.
        return Texture::named(fmt::format("cue {} {}", kind, name),
                              [=] { return paintCue(makeWrap(), width, height, pose); },
                              {.mipmaps = false});
    };
    // The tile is too narrow for the whole cue at this scale: it shows about the last 10 units,
    // enough for the wrap's 8.8.
    return {std::string(name), texture,
            picture("tile", 384, 192, {{363, 49}, {-0.96F, 0.28F}, 37.3F, 96}),
            picture("preview", 1120, 56, {{1114, 28}, {-1, 0}, 50.4F, 91})};
}

CosmeticArt cueArt(std::string_view name, const std::function<Wrap()>& makeWrap) {
    const auto paint = [makeWrap] {
        const Wrap wrap = makeWrap();
        return Bitmap::paint(512, 96, [&](Vec2 uv) { return wrap({uv.x, acrossFrom(uv.y)}); });
    };
    return cueArt(name, Texture::named(fmt::format("wrap {}", name), paint), makeWrap);
}

}  // namespace

int countryOfCue(int item) {
    // An item outside 1..kFlagCueCount throws std::out_of_range.
    return countryNumber(kCueCountries.at(item - 1));
}

std::vector<CosmeticArt> flagCues() {
    std::vector<CosmeticArt> cues;
    for (int item = 1; item <= kFlagCueCount; ++item) {
        const int number = countryOfCue(item);
        cues.push_back(cueArt(country(number).name, [number] { return flagWrap(number); }));
    }
    return cues;
}

std::vector<CosmeticArt> funCues() {
    const auto cue = [](std::string_view name, Color (*panel)(Vec2)) {
        return cueArt(name, [panel] { return wrapAround(panel); });
    };
    return {cue("Candy cane", candyCane), cue("Rainbow", rainbow), cue("Tiger", tiger),
            cue("Hot rod", flames), cue("Starlight", starlight)};
}

CosmeticArt clubCue() {
    return cueArt("Club cue", splicedButt(), []() -> Wrap {
        // spliceAt expects the way round the cue, while the pictures give the way across, hence
        // the conversion.
        return [](Vec2 p) { return spliceAt({p.x, roundFrom(p.y)}); };
    });
}

}  // namespace snooker::art
