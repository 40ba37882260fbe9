// Reading and writing UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is no part of a well-formed character gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

inline int characterCount(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

constexpr bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace engine
