/*
 * Makes each picture as SVG text and rasterises it into a named texture. Detailed pictures come
 * from asset files whose `$name` blanks are filled with colours, offsets and switches, while
 * badges and bursts are put together in code from stars and discs. A texture's name holds the
 * values that tell its variants apart, so two pictures that differ must differ in name. The tables
 * of colours are indexed with `at`, which throws for a number out of range.
 */
#include "content/art/revolver_art.hpp"

#include "engine/platform/assets.hpp"

#include <map>

namespace snooker::art::western {
namespace {

/// The value of each `$name` in a drawing.
using Blanks = std::map<std::string, std::string>;

// A plain replacement of text, in the map's alphabetical order. No blank's name may begin
// another's: with "hat" and "hatband", `$hatband` would be filled as `$hat` followed by "band".
std::string fillIn(std::string svg, const Blanks& blanks) {
    for (const auto& [name, value] : blanks) {
        const std::string mark = '$' + name;
        // The search goes on from the start of the value just put in, so a value must not contain
        // its own mark, or the loop would never end.
        for (std::size_t at = 0; (at = svg.find(mark, at)) != std::string::npos;) {
            svg.replace(at, mark.size(), value);
        }
    }
    return svg;
}

Texture drawing(const std::string& file, int width, const Blanks& blanks = {}) {
    std::string name = "revolver/" + file;
    // The map is sorted, so the same values give the same name: the still cylinder of gun 1 is
    // "revolver/cylinder 0 #C3CBD1". The width isn't in the name, so a drawing with the same
    // values should be asked for at one width only.
    for (const auto& [blank, value] : blanks) name += ' ' + value;
    return Texture::named(name, [=] {
        return Bitmap::fromSvg(fillIn(readAsset("art/revolver/" + file + ".svg"), blanks), width,
                               0);
    });
}

/// Shapes in a square from -100 to 100.
Texture emblem(const std::string& name, int width, const std::string& shapes) {
    // Neither the shapes nor the width are in the name, so the caller must put into `name`
    // whatever they depend on, as `badge` does with the level.
    return Texture::named("revolver/" + name, [=] {
        // The translation puts the origin in the middle of the 200 x 200 view, so shapes can be
        // placed around (0, 0).
        constexpr std::string_view kFrame =
            R"svg(<svg viewBox="0 0 200 200"><g transform="translate(100 100)">{}</g></svg>)svg";
        return Bitmap::fromSvg(fmt::format(kFrame, shapes), width, width);
    });
}

/// Clockwise from the top.
Vec2 around(float turns, float radius) {
    // The y axis of SVG points down, hence the minus: 0 turns is (0, -radius) at the top, and 0.25
    // turns is (radius, 0) on the right.
    return Vec2(std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi)) * radius;
}

// Goes round once in 2 * `points` corners, alternating between the tips at `outer` and the notches
// at `inner`. With five points, corner 0 is the tip at the top and corner 1 the notch a tenth of a
// turn on.
std::string star(int points, float outer, float inner, std::string_view paint) {
    std::string corners;
    for (int i = 0; i < 2 * points; ++i) {
        const Vec2 at = around(0.5F * i / points, i % 2 == 0 ? outer : inner);
        corners += fmt::format("{:.1f},{:.1f} ", at.x, at.y);
    }
    return fmt::format(R"(<polygon points="{}" {}/>)", corners, paint);
}

std::string disc(Vec2 center, float radius, std::string_view paint) {
    return fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" {}/>)", center.x, center.y, radius,
                       paint);
}

std::string hex(std::uint32_t rgb) {
    return fmt::format("#{:06X}", rgb);
}

std::string outlined(std::uint32_t rgb) {
    return fmt::format(R"(fill="{}" stroke="#24140E" stroke-width="5" stroke-linejoin="round")",
                       hex(rgb));
}

std::string shownIf(bool shown) {
    return shown ? "1" : "0";
}

// Colours as 0xRRGGBB. `shade` also colours the flutes, so that they match the gun they turn on.
struct Finish {
    std::uint32_t metal;
    std::uint32_t shade;
    std::uint32_t grip;
};

// Guns count from 1. A number of 0 becomes a huge index, and `at` throws. The table is static
// because a reference into it is returned.
const Finish& finishOf(int gunNumber) {
    static constexpr std::array<Finish, 3> kFinishes = {{{0xC3CBD1, 0x87929B, 0x8C4A24},
                                                         {0x66788C, 0x414F60, 0x4A2A22},
                                                         {0xF0C550, 0xC48F2A, 0xF7F0E0}}};
    return kFinishes.at(gunNumber - 1);
}

// The three guns share one drawing and differ in their colours, the rib of gun 2 and the engraving
// of gun 3. The cylinder's switch also keeps the two widths apart by name.
Texture gunDrawing(int number, bool withCylinder, int width) {
    const Finish& finish = finishOf(number);
    return drawing("gun", width,
                   {{"metal", hex(finish.metal)},
                    {"shade", hex(finish.shade)},
                    {"grip", hex(finish.grip)},
                    {"rib", shownIf(number == 2)},
                    {"engraving", shownIf(number == 3)},
                    {"cylinder", shownIf(withCylinder)}});
}

}  // namespace

Texture town(int hour) {
    struct Light {
        std::uint32_t zenith, sky, horizon, sun, mesa, ground, town, lamp;
        float stars;
    };
    // One row for each hour, in the order of the fields above. The stars are hidden for the first
    // two hours and then come out: 0.2, 0.55, 0.9.
    static constexpr std::array<Light, 5> kHours = {{
        {0xD9683A, 0xF2A04B, 0xFBD67E, 0xFFF3C0, 0xCE6B3C, 0xB5582F, 0x572718, 0xF9C867, 0},
        {0x9C2F45, 0xE05A3A, 0xF8AC52, 0xFFE08E, 0xA83F35, 0x8C3629, 0x421A1A, 0xFFC45C, 0},
        {0x4B1B3F, 0xA62C40, 0xEE7040, 0xFFB867, 0x76233A, 0x5E1F2E, 0x2B1020, 0xFFB550, 0.2F},
        {0x241B4D, 0x5F2F72, 0xD2607A, 0xFFB7A0, 0x46245C, 0x372049, 0x190F2B, 0xFFCB6B, 0.55F},
        {0x0B1230, 0x1B2E5C, 0x3E6490, 0xE6EFF7, 0x1A284E, 0x15203F, 0x080C1E, 0xFFD678, 0.9F},
    }};
    const Light& light = kHours.at(hour);
    return drawing("town", 1920,
                   {{"zenith", hex(light.zenith)},
                    {"sky", hex(light.sky)},
                    {"horizon", hex(light.horizon)},
                    {"sun", hex(light.sun)},
                    {"mesa", hex(light.mesa)},
                    {"ground", hex(light.ground)},
                    {"town", hex(light.town)},
                    {"lamp", hex(light.lamp)},
                    {"stars", fmt::format("{}", light.stars)}});
}

Texture host(Mood mood) {
    // The more he frets, the paler he gets and the higher his hat jumps.
    constexpr std::array<std::uint32_t, 5> kSkin = {0xF2B98C, 0xF2C29C, 0xF0D6BC, 0xCFDDB4,
                                                    0xF2B98C};
    // Both tables follow the order of `Mood`, which is their index, so a new mood needs an entry
    // in the same place in each. Dozing has the calm skin again, but its hat drops by 18 instead
    // of rising.
    constexpr std::array<int, 5> kHatDrop = {0, -2, -8, -18, 18};
    const auto index = static_cast<std::size_t>(mood);
    return drawing("host", 600,
                   {{"skin", hex(kSkin.at(index))},
                    {"hat", std::to_string(kHatDrop.at(index))},
                    {"calm", shownIf(mood == Mood::Calm)},
                    {"worried", shownIf(mood == Mood::Worried)},
                    {"scared", shownIf(mood == Mood::Scared)},
                    {"frantic", shownIf(mood == Mood::Frantic)},
                    {"dozing", shownIf(mood == Mood::Dozing)}});
}

Texture gun(int number) {
    return gunDrawing(number, true, 800);
}

Texture gunWithoutCylinder(int number) {
    return gunDrawing(number, false, 1600);
}

Texture cylinder(int gunNumber, Cylinder state) {
    return drawing("cylinder", 292,
                   {{"metal", hex(finishOf(gunNumber).metal)},
                    {"blur", state == Cylinder::Rolling ? "0.7" : "0"}});
}

Color fluteColor(int gunNumber) {
    return Color::hex(finishOf(gunNumber).shade);
}

Texture badge(int level) {
    struct Design {
        int points;
        std::uint32_t metal;
        std::uint32_t center;
        bool hasRing;
    };
    // One row for each level from 1. More points, better metal and the ring mark the higher
    // levels.
    static constexpr std::array<Design, 5> kDesigns = {{{5, 0xAEB4B4, 0x858C8E, false},
                                                        {5, 0xCF8A4E, 0xA5622E, true},
                                                        {6, 0xDCE3E8, 0x9FB0BF, false},
                                                        {6, 0xDCE3E8, 0xF0C550, true},
                                                        {7, 0xF7CC4B, 0xC8372D, true}}};
    const Design& design = kDesigns.at(level - 1);
    const std::string metal = outlined(design.metal);

    // Later shapes cover earlier ones, so the order matters: the ring, the star, the balls on its
    // tips, the middle disc and the small pale star. The ring's radius of 68 lies between the
    // star's notches at 44 and its tips at 84, so it shows only between the points.
    std::string shapes = design.hasRing ? disc({0, 0}, 68, outlined(design.center)) : "";
    shapes += star(design.points, 84, 44, metal);
    for (int i = 0; i < design.points; ++i) {
        // The cast keeps the division from being a whole one, which would put every ball at the
        // top. A ball reaches 84 + 10 + 2.5 for half its outline, or 96.5, which still fits the
        // frame's 100.
        shapes += disc(around(static_cast<float>(i) / design.points, 84), 10, metal);
    }
    shapes += disc({0, 0}, 29, outlined(design.center));
    shapes += star(5, 20, 8.5F, R"(fill="#FFF8E2")");
    return emblem(fmt::format("badge {}", level), 512, shapes);
}

// Three stars from the largest to the smallest, as each is painted over the one before. Their 11,
// 9 and 7 points don't line up, which makes the flash look ragged.
Texture muzzleFlash() {
    return emblem("flash", 512,
                  star(11, 98, 52, R"(fill="#F0592B")") + star(9, 74, 38, R"(fill="#FFC53D")") +
                      star(7, 46, 24, R"(fill="#FFFBE6")"));
}

Texture sunburst() {
    return emblem("sunburst", 1024, star(18, 100, 34, R"(fill="#FFE08E")"));
}

Texture cartridge() {
    return drawing("cartridge", 200);
}

Texture horseshoe() {
    return drawing("horseshoe", 200);
}

}  // namespace snooker::art::western
