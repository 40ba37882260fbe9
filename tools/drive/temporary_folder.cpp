/*
 * Creates a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "drive/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>

namespace snooker {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "snooker-XXXXXX") {
    // mkdtemp fills in the X's within path_ itself.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace snooker
