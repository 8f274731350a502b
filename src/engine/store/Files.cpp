/*
 * Reads whole files into memory, and replaces them by renaming a finished draft.
 */
#include "engine/store/Files.h"

#include <filesystem>
#include <fstream>

namespace qh {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since it was measured gives nothing, while an empty one gives an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the old file is replaced.
    file.close();
    if (file) {
        std::filesystem::rename(draft, path, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace qh
