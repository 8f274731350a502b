/*
 * Finds, reads and lists files below a content folder that is kept per run and must be set first.
 * Reading goes through `ContentPath`, so a bad name throws before any file is opened.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/LoadError.h"
#include "engine/store/Files.h"

namespace qh {
namespace {

namespace fs = std::filesystem;

struct ContentFolder {
    fs::path path;
};

// Judges the name by its parts: "a/../b.ogg" is refused although it would end up inside, while
// "a..b" passes.
bool StaysInside(const fs::path& name) {
    return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

void SetContentFolder(std::string path) {
    RunLocal<ContentFolder>().path = std::move(path);
}

std::string ContentPath(const std::string& name) {
    const fs::path path = RunLocal<ContentFolder>().path / name;
    std::error_code error;
    if (!StaysInside(name) || !fs::is_regular_file(path, error)) {
        const std::vector<std::string> files = ListContent("");
        throw LoadError(UnknownName("file", name, {files.begin(), files.end()}));
    }
    return path;
}

std::string ReadContent(const std::string& name) {
    std::optional<std::string> bytes = ReadFile(ContentPath(name));
    if (!bytes) {
        throw LoadError(name + ": cannot be read");
    }
    return std::move(*bytes);
}

std::vector<std::string> ListContent(const std::string& folder, std::string_view ending) {
    const fs::path& root = RunLocal<ContentFolder>().path;
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty list and no exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) {
            // Relative to the root rather than to `folder`, so that each name can go straight to
            // `ReadContent`.
            names.push_back(entry.path().lexically_relative(root));
        }
    }
    // Directories are walked in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace qh
