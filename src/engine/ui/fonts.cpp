/*
 * Measures letters and draws them into a shared atlas, each on first use. Measures are fractions
 * of the font size and so serve all sizes, while drawn glyphs are kept for each eighth of a pixel.
 * The atlas fills shelf by shelf until a glyph no longer fits; from then on new glyphs come back
 * empty until clearAtlas(). takeChangedRows() hands over the rows drawn since it was last called.
 */
#include "engine/ui/fonts.hpp"

#include "engine/platform/assets.hpp"
#include "engine/ui/utf8.hpp"

#include <SDL_ttf.h>

#include <utility>

namespace engine {
namespace {

// In the order of Face, whose value is the index of the font.
constexpr std::array kFiles{"Inter-Regular.otf",        "Inter-Medium.otf",
                            "Inter-SemiBold.otf",       "Inter-Bold.otf",
                            "Inter-ExtraBold.otf",      "MaterialIcons-Regular.ttf",
                            "DroidSansFallbackFull.ttf"};
// Widths come in whole pixels, so at this size rounding costs about a thousandth of the font size.
constexpr int kMeasuringSize = 1000;
/// Glyphs are rendered twice as wide, so that they can stand between pixels and stay sharp.
constexpr int kOversampling = 2;
// Larger glyphs are drawn at this size and stretched: 800 pixels is this with a zoom of 2.
constexpr float kLargestPixelSize = 400;
/// More than this is a ligature, which is not drawn.
constexpr float kMostKerning = 0.15F;

// The face lies from bit 56 up, the letter from bit 28, and the rest below: the right letter of a
// pair, 0 for a plain advance, or a size in eighths. A code point needs 21 bits, so the fields do
// not run into each other.
std::uint64_t keyOf(Face face, char32_t letter, std::uint32_t other) {
    return static_cast<std::uint64_t>(face) << 56 | static_cast<std::uint64_t>(letter) << 28 |
           other;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int coverageAt(const SDL_Surface& surface, int x, int y) {
    // Outside is clear: render() reads the rim and the left neighbour past the edges.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

/// The box of its ink with a clear rim, in pixels from the top left; empty without ink.
SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        int first = 0;
        int last = surface.w - 1;
        while (first <= last && coverageAt(surface, first, y) == 0) ++first;
        while (first <= last && coverageAt(surface, last, y) == 0) --last;
        // One clear column on the left and two more on the right, as averaging in render() spreads
        // ink one column that way. Ink in columns 3 to 5 gives a box from 2 to 7.
        const SDL_Rect row{first - 1, y - 1, last - first + 4, 3};
        if (first <= last) SDL_UnionRect(&ink, &row, &ink);
    }
    return ink;
}

}  // namespace

class Fonts::Font {
public:
    // Opened twice, so that changing the drawing size leaves the measures alone.
    explicit Font(const std::string& path) : measuring(open(path)), drawing(open(path)) {
        // Hinting would bend widths to the pixel grid, and they would no longer scale to other
        // sizes.
        TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT);
    }

    [[nodiscard]] float widthOf(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(measuring.get(), encodeUtf8(text).c_str(), &width, nullptr);
        return static_cast<float>(width) / kMeasuringSize;
    }

    void setDrawingSize(int eighths) {
        // 9 points at n dots per inch are n eighths of a pixel.
        const auto dpi = static_cast<unsigned>(eighths);
        // Sizes start at 8 eighths, so the initial 0 makes the first call set one. For 16 pixels,
        // eighths is 128: 9 points at 128 dots per inch are 16 pixels high, and at 256 across they
        // are 32 wide.
        if (std::exchange(eighths_, eighths) == eighths) return;
        TTF_SetFontSizeDPI(drawing.get(), 9, dpi * kOversampling, dpi);
    }

    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    Handle measuring;
    Handle drawing;

private:
    static Handle open(const std::string& path) {
        Handle font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
        if (!font) throw std::runtime_error("cannot read " + path + ": " + TTF_GetError());
        return font;
    }

    int eighths_ = 0;
};

Fonts::Fonts() : atlas_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("no type: ") + TTF_GetError());
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        fonts_[i] = std::make_unique<Font>(assetPath(std::string("fonts/") + kFiles[i]));
    }
}

Fonts::~Fonts() {
    // Fonts must be closed before the library shuts down; left to the members' own destruction,
    // they would close after it.
    fonts_ = {};
    TTF_Quit();
}

Fonts::Font& Fonts::font(Face face) {
    return *fonts_[static_cast<std::size_t>(face)];
}

Face Fonts::faceFor(char32_t letter, FontWeight weight) {
    const auto has = [&](Face face) {
        return TTF_GlyphIsProvided32(font(face).measuring.get(), letter) != 0;
    };
    const auto wanted = static_cast<Face>(weight);
    // ASCII is taken to be in the wanted face without a lookup. A letter that neither face has
    // stays with the wanted one. The cast needs each FontWeight to have the value of its Face.
    return letter < 0x80 || has(wanted) || !has(Face::Fallback) ? wanted : Face::Fallback;
}

float Fonts::advance(Face face, char32_t letter) {
    const auto [entry, isNew] = measures_.try_emplace(keyOf(face, letter, 0));
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(font(face).measuring.get(), letter, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

float Fonts::kerning(Face face, char32_t left, char32_t right) {
    const std::uint64_t key = keyOf(face, left, right);
    if (const auto known = measures_.find(key); known != measures_.end()) return known->second;
    // Only shaping knows the face's pairs. An H on each side keeps overhangs out of the measure.
    const Font& shaper = font(face);
    // With HAVH at 2.58, HH at 1.44, A at 0.62 and V at 0.60, the pair AV gets -0.08.
    const float pair = shaper.widthOf({U'H', left, right, U'H'}) - shaper.widthOf(U"HH") -
                       advance(face, left) - advance(face, right);
    // Looks the key up afresh, as advance() may have added to the same map since the search.
    return measures_[key] = std::abs(pair) > kMostKerning ? 0 : pair;
}

Fonts::Glyph Fonts::glyph(Face face, char32_t letter, float pixelSize) {
    const float drawn = std::clamp(pixelSize, 1.0F, kLargestPixelSize);
    // 16.3 pixels is 130.4 and becomes 130, so sizes that are nearly alike share one glyph.
    const int eighths = static_cast<int>(std::lround(drawn * 8));
    const auto [entry, isNew] =
        glyphs_.try_emplace(keyOf(face, letter, static_cast<std::uint32_t>(eighths)));
    // Empty results are kept too, so a glyph refused by a full atlas stays empty until
    // clearAtlas().
    if (isNew) entry->second = render(face, letter, eighths);
    const Rect box = entry->second.box;
    const float zoom = pixelSize / drawn;
    return {{box.x * zoom, box.y * zoom, box.width * zoom, box.height * zoom}, entry->second.atlas};
}

Fonts::Glyph Fonts::render(Face face, char32_t letter, int eighths) {
    font(face).setDrawingSize(eighths);
    TTF_Font* drawing = font(face).drawing.get();
    // The palette index of a shaded glyph is its coverage.
    const Surface surface(
        TTF_RenderGlyph32_Shaded(drawing, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
    if (ink.w == 0 || ink.w > kAtlasSize) return {};

    // Glyphs stand side by side on a shelf. When one does not fit, the next shelf starts below the
    // tallest so far: top 40 and height 22 give 62.
    if (shelfUsed_ + ink.w > kAtlasSize) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfUsed_ = 0;
    }
    // Once set, it stays set, and even a smaller glyph that would fit is refused. Nothing has been
    // written to the atlas at this point.
    isFull_ = isFull_ || shelfTop_ + ink.h > kAtlasSize;
    if (isFull_) return {};
    for (int y = 0; y < ink.h; ++y) {
        std::uint8_t* row =
            &atlas_[static_cast<std::size_t>(shelfTop_ + y) * kAtlasSize + shelfUsed_];
        for (int x = 0; x < ink.w; ++x) {
            // Each texel covers one whole pixel of the screen.
            const int sum = coverageAt(*surface, ink.x + x, ink.y + y) +
                            coverageAt(*surface, ink.x + x - 1, ink.y + y);
            // Two full coverages add up to 510, and half of that still fits the byte.
            row[x] = static_cast<std::uint8_t>(sum / 2);
        }
    }

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing, letter, &left, nullptr, nullptr, &top, nullptr);
    // The surface's top row is the font's ascent, or the glyph's own top if that is higher.
    const int baseline = std::max(TTF_FontAscent(drawing), top);
    // The box's lower left corner from the pen, with y upwards. With the baseline at 20, ink.y 5
    // and ink.h 17, it lies 2 below the baseline. A glyph reaching left of the pen starts its
    // surface there, hence the negative left.
    const Vec2 corner(ink.x + std::min(left, 0), baseline - ink.y - ink.h);
    const Vec2 size(ink.w, ink.h);
    const Vec2 place(shelfUsed_, shelfTop_);

    shelfUsed_ += ink.w;
    shelfHeight_ = std::max(shelfHeight_, ink.h);
    // An end of 0 means that no rows are waiting. Shelves only move down, so the first row noted
    // stays the topmost.
    changed_ = {changed_.end > 0 ? changed_.first : shelfTop_, shelfTop_ + shelfHeight_};
    // Averaging a column with its left neighbour moves the ink half a column right, which the 0.5
    // takes back.
    return {{(corner.x - 0.5F) / kOversampling, corner.y, size.x / kOversampling, size.y},
            {place.x, place.y, size.x, size.y}};
}

void Fonts::clearAtlas() {
    // These point at places in the atlas and must go with it, as must copies that callers still
    // hold. Measures do not depend on it and stay.
    glyphs_.clear();
    std::ranges::fill(atlas_, 0);
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
    changed_ = {};
    isFull_ = false;
}

Fonts::Rows Fonts::takeChangedRows() {
    return std::exchange(changed_, {});
}

}  // namespace engine
