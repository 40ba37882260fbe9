// Text in a widget's rectangle.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <string>

namespace engine {

enum class FontWeight { Regular, Medium, SemiBold, Bold, ExtraBold };
enum class Align { Start, Center, End };  ///< Start is left, or top.

/// How much of the spare room lies before what is so aligned.
constexpr float shareOf(Align align) {
    return static_cast<float>(align) / 2;
}

/// A glyph of the icon font, by its code point.
enum class Icon : char32_t { None = 0 };

struct TextStyle {
    float size = 16;
    FontWeight weight = FontWeight::Regular;
    Color color = colors::White;
    Align align = Align::Start;
    Align verticalAlign = Align::Center;
    float letterSpacing = 0;  ///< Logical pixels.
    float lineHeight = 1.3F;  ///< In sizes.
    /// Breaks lines between words. Whatever still does not fit ends in an ellipsis.
    bool wraps = false;
    /// Makes the type smaller, down to this size, before anything is cut. 0 for never.
    float leastSize = 0;
    /// A drop shadow, for text over a picture.
    Color shadow = colors::Clear;

    template <class T>
    [[nodiscard]] constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    // Variants, for a theme's styles: `theme::Body.centered().colored(theme::Accent)`.
    [[nodiscard]] constexpr TextStyle sized(float to) const { return with(&TextStyle::size, to); }
    [[nodiscard]] constexpr TextStyle weighted(FontWeight to) const {
        return with(&TextStyle::weight, to);
    }
    [[nodiscard]] constexpr TextStyle colored(Color to) const {
        return with(&TextStyle::color, to);
    }
    [[nodiscard]] constexpr TextStyle aligned(Align to) const {
        return with(&TextStyle::align, to);
    }
    [[nodiscard]] constexpr TextStyle centered() const { return aligned(Align::Center); }
    [[nodiscard]] constexpr TextStyle atTop() const {
        return with(&TextStyle::verticalAlign, Align::Start);
    }
    [[nodiscard]] constexpr TextStyle spaced(float by) const {
        return with(&TextStyle::letterSpacing, by);
    }
    [[nodiscard]] constexpr TextStyle wrapped() const { return with(&TextStyle::wraps, true); }
    [[nodiscard]] constexpr TextStyle shrinking(float least) const {
        return with(&TextStyle::leastSize, least);
    }
    [[nodiscard]] constexpr TextStyle shadowed(Color shade = {0, 0, 0, 0.7F}) const {
        return with(&TextStyle::shadow, shade);
    }

    constexpr bool operator==(const TextStyle&) const = default;
};

/// Write its fields at any time. A disabled Text is not shown.
class Text : public Component {
public:
    explicit Text(std::string firstText = {}, const TextStyle& firstStyle = {})
        : text(std::move(firstText)), style(firstStyle) {}

    std::string text;  ///< UTF-8; bytes that are not are shown as a replacement mark.
    TextStyle style;
    /// Stands before the text. Alone it is `style.size` high, beside text a little more.
    Icon icon = Icon::None;
    /// Reads `<color=#rrggbb[aa]>`, `<color=name>` and `<b>`, and their end tags. Never switch it
    /// on for what a player typed or a server sent.
    bool markup = false;
};

}  // namespace engine
