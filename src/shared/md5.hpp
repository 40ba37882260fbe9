// The digest with which the game and the leaderboard service sign a registration.
#pragma once

#include <string>
#include <string_view>

namespace snooker {

struct MD5Test {
    /// The MD5 of the text's bytes, as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
};

}  // namespace snooker
