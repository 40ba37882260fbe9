// Capitals for names, which may be in any script.
#pragma once

#include <string>
#include <string_view>

namespace snooker {

/// UTF-8 text in upper case. Bytes that are not UTF-8 stay as they are.
std::string upperCase(std::string_view text);

}  // namespace snooker
