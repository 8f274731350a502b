/*
 * Makes a folder with a unique name when constructed and deletes it when destroyed.
 */
#include "desktop/simulation/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qh {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "quillhaven-XXXXXX") {
    // Writes the final name over the X's, so `path` is the real folder afterwards.
    if (mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace qh
