/*
 * Converts between UTF-8 and code points, taking one character or one bad byte at a time, so that
 * decoding always moves on.
 */
#include "engine/ui/utf8.hpp"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The least code point that needs that many bytes after the first.
constexpr std::array<char32_t, 4> kLeast{0, 0x80, 0x800, 0x10000};

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // 0 for ASCII, 1 for a stray continuation byte, and 2 to 4 for the start of that many bytes.
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    if (ones == 0) return lead;
    const std::size_t more = ones - 1;
    if (more == 0 || more >= kLeast.size() || more > text.size()) return kReplacement;

    // C3 A9: the lead keeps 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t code = lead & (0x7FU >> ones);
    for (const char byte : text.substr(0, more)) {
        const auto bits = static_cast<unsigned char>(byte);
        // Only the lead is gone by now, so the bytes after it are read again on their own.
        if ((bits & 0xC0U) != 0x80U) return kReplacement;
        code = code << 6 | (bits & 0x3FU);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses longer forms than needed, such as C0 80 for 0.
    if (code < kLeast[more] || code > 0x10FFFF || isSurrogate) return kReplacement;
    text.remove_prefix(more);
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += takeCharacter(text);
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<unsigned, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // U+20AC is at least 0x800, so two bytes follow the lead: E2 82 AC.
        std::size_t more = kLeast.size() - 1;
        while (code < kLeast[more]) --more;
        encoded += static_cast<char>(kLeadBits[more] | code >> (6 * more));
        while (more-- > 0) encoded += static_cast<char>(0x80U | (code >> (6 * more) & 0x3FU));
    }
    return encoded;
}

}  // namespace engine
