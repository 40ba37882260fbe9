/*
 * Lays short texts out in given rectangles and compares the letters that come back, folded into
 * one UTF-8 string, with what should be seen. The fixture's set() does the folding, checks each
 * letter's right edge and leaves the letters in the fixture, where tests read colours and faces
 * after calling it. The last test fills the glyph atlas directly, without any layout.
 */
#include "engine/ui/typesetting.hpp"

#include "engine/ui/utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Typesetting : ::testing::Test {
    /// The letters as they are set, with "/" for each line break.
    std::string set(const Text& text, Vec2 room) {
        std::u32string shown;
        letters = typeset(text, {0, 0, room.x, room.y}, fonts).letters;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const Letter& letter = letters[i];
            // The pen's y falls from one line to the next, so a lower pen marks a break; a
            // trailing break has no letter after it and leaves no mark.
            if (i > 0 && letter.pen.y < letters[i - 1].pen.y) shown += '/';
            shown += letter.code;
            EXPECT_LE(letter.pen.x + fonts.advance(letter.face, letter.code) * letter.size,
                      room.x + 1);
        }
        return encodeUtf8(shown);
    }

    Fonts fonts;
    std::vector<Letter> letters;
};

TEST_F(Typesetting, WrapsShrinksAndCutsToStayInItsRectangle) {
    constexpr TextStyle kPlain{.size = 20};
    const struct {
        const char* text;
        TextStyle style;
        Vec2 room;
        const char* shown;
    } cases[] = {
        {"one two three", kPlain, {300, 30}, "one two three"},
        {"one two three", kPlain, {95, 30}, "one two…"},
        {"one two three", kPlain.shrinking(10), {95, 30}, "one two three"},
        {"one two three", kPlain.wrapped(), {95, 60}, "one two/three"},
        {"one two three", kPlain.wrapped(), {95, 30}, "one two…"},
        {"mmmmm", kPlain.wrapped(), {55, 60}, "mmm/mm"},
        {"a\nb\n", kPlain, {95, 60}, "a/b"},
    };
    // At 95 wide the three words are cut, shrunk or wrapped as the style allows; wrapped text is
    // still cut when 30 of height holds one line.
    for (const auto& each : cases)
        EXPECT_EQ(set(Text(each.text, each.style), each.room), each.shown);
}

TEST_F(Typesetting, ReadsMarkupOnlyWhereItIsSwitchedOn) {
    Text text("<color=#ff0000>a</color><color=no>b");
    EXPECT_EQ(set(text, {900, 30}), text.text);
    text.markup = true;
    // The valid pair of tags vanishes, while the tag with an unknown colour stays as typed.
    EXPECT_EQ(set(text, {900, 30}), "a<color=no>b");
    EXPECT_EQ(letters.front().color, colors::Red);
    EXPECT_EQ(letters.back().color, colors::White);
}

TEST_F(Typesetting, TakesAnyBytes) {
    // After the emoji come a control byte, a byte UTF-8 never uses, an overlong pair, a surrogate
    // half and a sequence cut short.
    EXPECT_EQ(set(Text("é日😀\x01\xFF\xC0\x80\xED\xA0\x80\xE2\x82"), {900, 30}), "é日😀��������");
    EXPECT_EQ(letters[1].face, Face::Fallback);
    for (const Letter& letter : letters) fonts.glyph(letter.face, letter.code, 16);
}

TEST_F(Typesetting, AFullAtlasCanBeCleared) {
    // The bound on size ends the loop even if the atlas never fills; the assertion after it tells
    // the two endings apart.
    for (float size = 400; !fonts.isAtlasFull() && size > 0; size -= 1)
        fonts.glyph(Face::Bold, 'W', size);
    ASSERT_TRUE(fonts.isAtlasFull());
    fonts.clearAtlas();
    EXPECT_GT(fonts.glyph(Face::Bold, 'W', 16).box.width, 10);
}

}  // namespace
}  // namespace engine
