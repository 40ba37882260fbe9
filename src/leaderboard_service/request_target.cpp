/*
 * Splits a request target at '?', '&' and '=' first and unescapes the pieces afterwards. In that
 * order an escaped "%26" or "%3D" ends up inside a key or value and does not divide it.
 */
#include "leaderboard_service/request_target.hpp"

#include <charconv>

namespace snooker::leaderboard {

namespace {

constexpr int kHexadecimal = 16;
constexpr std::size_t kEscapeLength = 3;  // "%" and two digits.

std::string unescaped(std::string_view text, bool isQuery) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // The length test keeps the two digits inside the text, and the end pointer shows that
        // both were read: "%41" becomes "A", while "%4G" stops after one digit and stays as
        // written.
        if (text[at] == '%' && at + kEscapeLength <= text.size() &&
            std::from_chars(digits, digits + 2, byte, kHexadecimal).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            // Two steps here and one from the loop pass the whole escape.
            at += kEscapeLength - 1;
        } else {
            plain += isQuery && text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

}  // namespace

Target parseTarget(std::string_view target) {
    const std::size_t mark = target.find('?');
    Target parsed{.path = unescaped(target.substr(0, mark), false)};
    if (mark == std::string_view::npos) return parsed;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // The last pair has no '&' behind it, so the extra 1 must not run past the end.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        if (pair.empty()) continue;
        // Only the first '=' divides: "a=b=c" gives "a" and "b=c". A pair without one is a key
        // with an empty value.
        const std::size_t equals = pair.find('=');
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        parsed.query.emplace(unescaped(pair.substr(0, equals), true), unescaped(value, true));
    }
    return parsed;
}

}  // namespace snooker::leaderboard
