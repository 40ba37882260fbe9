/*
 * Reads a file block by block until its end; a failed opening never reaches that end and so gives
 * nothing, unlike an empty file.
 */
#include "engine/platform/files.hpp"

#include <array>
#include <fstream>

namespace engine {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 16384> block;
    while (file) {
        file.read(block.data(), block.size());
        bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (!file.eof()) return std::nullopt;
    return bytes;
}

}  // namespace engine
