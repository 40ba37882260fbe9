/*
 * Turns a text into placed letters. lettersOf() strips the markup and gives the letters their face
 * and color, a Compositor breaks them into lines at one size, and typeset() repeats that at
 * smaller sizes until the lines fit or the least size is reached. cut() then shortens what is
 * still too much. Until the last loop of typeset() a pen's x counts from the start of its own
 * line, which widthOf() relies on, so letters join a line through append().
 */
#include "engine/ui/typesetting.hpp"

#include "engine/ui/utf8.hpp"

#include <charconv>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kIconBesideText = 1.25F;  ///< In sizes.
constexpr float kIconGap = 0.4F;
constexpr float kSlack = 0.5F;  ///< Pixels by which a line may be too long.

using Line = std::vector<Letter>;

std::optional<Color> parseColor(std::string_view name) {
    static const std::map<std::string_view, Color> kNamed{
        {"white", colors::White},   {"black", colors::Black},
        {"grey", colors::Grey},     {"red", colors::Red},
        {"green", colors::Green},   {"blue", colors::Blue},
        {"cyan", colors::Cyan},     {"magenta", colors::Magenta},
        {"yellow", colors::Yellow}, {"orange", Color::hex(0xFFA500)}};
    if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
    // The length is checked first: six or eight hex digits always fit the 32 bits read below.
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = name.data() + name.size();
    // Parsing stops at the first character that is no hex digit, so `#12G456` ends early and is
    // refused.
    if (std::from_chars(name.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (name.size() == 7) return Color::hex(bits);
    // `#FF000080` gives FF0000 from the upper bits and 128 / 255, about 0.5, from the last byte.
    return Color::hex(bits >> 8, static_cast<float>(bits & 255U) / 255);
}

/// The state of the markup while a text is read.
struct Markup {
    // The open color tags, innermost last. When it is empty, the color of the text's style
    // applies.
    std::vector<Color> colors;
    bool isBold = false;

    /// False for what is no tag, and so is shown as it stands.
    bool apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b" || tag == "/b") {
            // A flag and not a count: the first `/b` ends bold, however many `b` came before.
            isBold = tag == "b";
            return true;
        }
        // With no color open the tag falls through, names no color and so is shown as text.
        if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
            return true;
        }
        const auto color =
            tag.starts_with(kColor) ? parseColor(tag.substr(kColor.size())) : std::nullopt;
        if (color) colors.push_back(*color);
        return color.has_value();
    }
};

Line lettersOf(const Text& text, Fonts& fonts) {
    const std::u32string codes = decodeUtf8(text.text);
    Line letters;
    if (text.icon != Icon::None) {
        letters.push_back({static_cast<char32_t>(text.icon), Face::Icons, text.style.color});
    }
    Markup markup;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (text.markup && codes[i] == '<') {
            // A `<` that opens no known tag is kept as a letter, and reading goes on right after
            // it.
            const std::size_t close = codes.find('>', i);
            if (close != codes.npos &&
                markup.apply(encodeUtf8(codes.substr(i + 1, close - i - 1)))) {
                // The loop's own step then passes the `>`.
                i = close;
                continue;
            }
        }
        // Tabs are turned into blanks before the next line would drop them as control characters.
        const char32_t code = codes[i] == '\t' ? U' ' : codes[i];
        if (isControlCharacter(code) && code != '\n') continue;
        letters.push_back(
            {code, fonts.faceFor(code, markup.isBold ? FontWeight::Bold : text.style.weight),
             markup.colors.empty() ? text.style.color : markup.colors.back()});
    }
    while (!letters.empty() && letters.back().code == '\n') letters.pop_back();
    // Newlines at the end are gone by now, so they add no empty lines that would shift the
    // vertical alignment.
    return letters;
}

/// Breaks and measures lines at one size.
struct Compositor {
    Fonts& fonts;
    const TextStyle& style;
    Vec2 room;
    // Letters store the size and pen they were given, so lines must be broken anew once this
    // changes.
    float size;

    [[nodiscard]] float lineHeight() const { return size * style.lineHeight; }

    /// Where the line ends.
    [[nodiscard]] float widthOf(const Line& line) const {
        if (line.empty()) return 0;
        const Letter& last = line.back();
        return last.pen.x + fonts.advance(last.face, last.code) * last.size;
    }

    [[nodiscard]] bool isTooLong(const Line& line) const { return widthOf(line) > room.x + kSlack; }

    // Sets the size and pen from the line so far, whatever the letter held before. At size 20 an
    // icon is 25 large, and the letter after it starts 8 past its end.
    void append(Line& line, Letter letter) const {
        letter.size = size * (letter.face == Face::Icons ? kIconBesideText : 1);
        letter.pen.x = widthOf(line);
        if (!line.empty()) {
            const Letter& last = line.back();
            letter.pen.x += last.face == Face::Icons ? size * kIconGap : style.letterSpacing;
            if (last.face == letter.face) {
                letter.pen.x += fonts.kerning(letter.face, last.code, letter.code) * size;
            }
        }
        line.push_back(letter);
    }

    /// Moves the last word of a line, or the last letter of a lone word, to a new line.
    [[nodiscard]] Line splitOff(Line& line) const {
        const auto blank = std::ranges::find(line.rbegin(), line.rend(), U' ', &Letter::code);
        // base() points just past the blank, which therefore stays behind and is trimmed: `ab cd`
        // becomes `ab` and `cd`.
        const auto start = blank == line.rend() ? line.end() - 1 : blank.base();
        Line next;
        for (auto letter = start; letter != line.end(); ++letter) append(next, *letter);
        line.erase(start, line.end());
        trim(line);
        return next;
    }

    [[nodiscard]] std::vector<Line> breakLines(const Line& letters) const {
        // One line exists from the start, so back() is valid and even an empty text gets an end
        // point.
        std::vector<Line> lines(1);
        for (const Letter& letter : letters) {
            if (letter.code == '\n') {
                lines.emplace_back();
                continue;
            }
            append(lines.back(), letter);
            // A blank may pass the edge without a break, and a single letter wider than the room
            // stays where it is, since splitting it off would gain nothing.
            if (style.wraps && letter.code != ' ' && lines.back().size() > 1 &&
                isTooLong(lines.back())) {
                lines.push_back(splitOff(lines.back()));
            }
        }
        return lines;
    }

    [[nodiscard]] std::size_t mostLines() const {
        if (!style.wraps) return SIZE_MAX;
        // Room for 50 at a line height of 20 gives 50.5 / 20, so 2 lines. One line is granted
        // however low the room is.
        return static_cast<std::size_t>(std::max((room.y + kSlack) / lineHeight(), 1.0F));
    }

    [[nodiscard]] bool fits(const std::vector<Line>& lines) const {
        return lines.size() <= mostLines() &&
               std::ranges::none_of(lines, [this](const Line& line) { return isTooLong(line); });
    }

    void endInEllipsis(Line& line) const {
        if (line.empty()) return;
        const Letter mark{kEllipsis, fonts.faceFor(kEllipsis, style.weight), line.back().color};
        append(line, mark);
        while (line.size() > 1 && isTooLong(line)) {
            // Takes off the mark and the letter before it, then sets the mark again, so `abc…`
            // becomes `ab…`. Trimming keeps blanks from standing before the mark, which may end up
            // alone.
            line.erase(line.end() - 2, line.end());
            trim(line);
            append(line, mark);
        }
    }

    void cut(std::vector<Line>& lines) const {
        if (lines.size() > mostLines()) {
            lines.resize(mostLines());
            // The last line kept gets the mark even if it is short, because text after it was
            // dropped.
            endInEllipsis(lines.back());
        }
        for (Line& line : lines) {
            // Blanks at the end may be all that is too long, and then no letter has to go.
            if (isTooLong(line)) trim(line);
            if (line.size() > 1 && isTooLong(line)) endInEllipsis(line);
        }
    }

    static void trim(Line& line) {
        while (!line.empty() && line.back().code == ' ') line.pop_back();
    }
};

}  // namespace

Typeset typeset(const Text& text, Rect rect, Fonts& fonts) {
    const TextStyle& style = text.style;
    const Line letters = lettersOf(text, fonts);
    const bool isLoneIcon = text.icon != Icon::None && letters.size() == 1;
    // append() enlarges icons by the same factor, so an icon alone comes out at the style's size:
    // 40 / 1.25 = 32, and 32 * 1.25 = 40.
    Compositor compositor{fonts, style, rect.size(),
                          style.size / (isLoneIcon ? kIconBesideText : 1)};
    std::vector<Line> lines = compositor.breakLines(letters);
    // Testing the size before the step keeps it from falling below the least: from 20 with a least
    // of 17.5 it stops at 18. A least size of 0 turns shrinking off.
    while (style.leastSize > 0 && compositor.size - 1 >= style.leastSize &&
           !compositor.fits(lines)) {
        compositor.size -= 1;
        lines = compositor.breakLines(letters);
    }
    compositor.cut(lines);

    const float height = compositor.lineHeight();
    const float spare = rect.height - height * static_cast<float>(lines.size());
    // y grows upwards, so lines go down from the top. In a height of 100, two lines of 20 leave 60
    // to spare; with a share of 0.5 their middles lie 60 and 40 above the bottom.
    float middle = rect.max().y - spare * shareOf(style.verticalAlign) - height / 2;
    Typeset set;
    for (const Line& line : lines) {
        const float width = compositor.widthOf(line);
        const float left = rect.x + (rect.width - width) * shareOf(style.align);
        for (Letter letter : line) {
            // Letters are centred by the height of their capitals and icons by their whole size,
            // so both sit on the same middle.
            const float tall = letter.size * (letter.face == Face::Icons ? 1 : Fonts::kCapHeight);
            letter.pen = {left + letter.pen.x, middle - tall / 2};
            set.letters.push_back(letter);
        }
        set.end = {left + width, middle};
        middle -= height;
    }
    return set;
}

}  // namespace engine
