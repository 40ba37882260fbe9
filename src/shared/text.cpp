/*
 * Reads numbers strictly and shortens UTF-8 text on character boundaries, with plain byte scans.
 */
#include "shared/text.hpp"

#include <algorithm>
#include <charconv>

namespace snooker {

std::optional<int> wholeNumber(std::string_view text) {
    // from_chars takes a minus but no plus, so the plus goes here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text and overflow set the error, while "12a" stops before the end.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuesCharacter = (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
        // Only a character's first byte counts: "éa" with count 1 is cut at byte 2, after both
        // bytes of "é".
        if (!continuesCharacter && count-- == 0) return text.substr(0, i);
    }
    return text;
}

std::string oneLine(std::string_view text, std::size_t count) {
    std::string line(firstCharacters(text, count));
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return line;
}

}  // namespace snooker
