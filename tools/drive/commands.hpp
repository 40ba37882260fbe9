// The driver's text protocol: a command a line in, a line of JSON out. docs/driver.md lists them.
#pragma once

#include <string>
#include <string_view>

namespace snooker {

class Driver;

/// Carries out one command. The answer is `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace snooker
