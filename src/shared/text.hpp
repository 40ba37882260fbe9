// Reading texts that come from outside.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace snooker {

/// The value of a text that is decimal digits after an optional sign, and fits an int.
std::optional<int> wholeNumber(std::string_view text);

/// At most `count` characters from the start of a UTF-8 text, none of them cut in two.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// The first `count` characters, with each control character a space: fit to be shown on one line.
std::string oneLine(std::string_view text, std::size_t count);

}  // namespace snooker
