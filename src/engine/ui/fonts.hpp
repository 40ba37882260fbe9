// The typefaces: their measures, and their glyphs as pictures in one atlas.
#pragma once

#include "engine/ui/text.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// A weight of the text face, in the order of FontWeight, the icons, or the face for the
/// scripts that the text face lacks.
enum class Face : std::uint8_t { Regular, Medium, SemiBold, Bold, ExtraBold, Icons, Fallback };

/// Needs no GL. Throws if a font cannot be read.
class Fonts {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr float kCapHeight = 0.727F;  ///< In sizes.

    struct Glyph {
        Rect box;    ///< Pixels from the pen's point on the baseline.
        Rect atlas;  ///< Texels from the top left.
    };

    /// The rows of the atlas that have changed.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    Fonts();
    ~Fonts();

    Face faceFor(char32_t letter, FontWeight weight);

    // In sizes, and the same at every size, so that a line breaks alike in every window.
    float advance(Face face, char32_t letter);
    float kerning(Face face, char32_t left, char32_t right);

    /// Empty for a blank, and while the atlas is full.
    Glyph glyph(Face face, char32_t letter, float pixelSize);

    [[nodiscard]] bool isAtlasFull() const { return isFull_; }
    void clearAtlas();
    /// One byte of coverage a texel.
    [[nodiscard]] const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    Rows takeChangedRows();

private:
    class Font;

    Font& font(Face face);
    Glyph render(Face face, char32_t letter, int eighths);

    std::array<std::unique_ptr<Font>, 7> fonts_;
    std::unordered_map<std::uint64_t, float> measures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
    // Glyphs are packed left to right on shelves.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
    Rows changed_;
    bool isFull_ = false;
};

}  // namespace engine
