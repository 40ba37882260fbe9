/*
 * Finds shipped files beside the running executable and reads them whole, with one exception type
 * for a file that is absent or unreadable.
 */
#include "engine/platform/assets.hpp"

#include "engine/platform/files.hpp"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string assetPath(std::string_view relative) {
    // Worked out once: an executable at /opt/game/bin/play gives /opt/game/share/snooker, whatever
    // the working directory.
    static const fs::path root =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "snooker";
    const fs::path path = root / relative;
    std::error_code ignored;
    if (!fs::exists(path, ignored)) throw MissingAsset(path);
    return path;
}

std::string readAsset(std::string_view relative) {
    const std::string path = assetPath(relative);
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) throw MissingAsset(path);
    return std::move(*bytes);
}

}  // namespace engine
