// Sets a Text in a rectangle: markup, line breaks, shrinking, the ellipsis and alignment.
#pragma once

#include "engine/ui/fonts.hpp"

#include <vector>

namespace engine {

struct Letter {
    char32_t code;
    Face face;
    Color color;
    float size = 0;
    Vec2 pen{0, 0};  ///< Its start on the baseline, in the space of the rectangle.
};

struct Typeset {
    std::vector<Letter> letters;
    Vec2 end{0, 0};  ///< Where the last line ends, halfway up its capitals.
};

Typeset typeset(const Text& text, Rect rect, Fonts& fonts);

}  // namespace engine
