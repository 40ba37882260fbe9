// The files that ship with the game. They lie in <folder of the executable>/../share/snooker.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class MissingAsset : public std::runtime_error {
public:
    explicit MissingAsset(const std::string& path) : std::runtime_error("missing asset: " + path) {}
};

/// The full path of an asset, such as "flags/gb.png". Throws MissingAsset.
std::string assetPath(std::string_view relative);
/// The bytes of an asset. Throws MissingAsset.
std::string readAsset(std::string_view relative);

}  // namespace engine
