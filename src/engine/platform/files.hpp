// Whole files, by their path.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The bytes of a file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
