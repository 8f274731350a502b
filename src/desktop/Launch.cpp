/*
 * Turns the text of a window size into pixels and finds the folders for the content and the saves.
 * Each side of a size is parsed and checked on its own. Both folder searches try their candidates
 * in order, return the first that fits and throw when none does.
 */
#include "desktop/Launch.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/data/Text.h"

namespace qh {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 64;   ///< Pixels.
constexpr int kLongestSide = 8192;  ///< Pixels.

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    // Empty or overflowing text leaves `side` at 0, which the range check below turns down.
    const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
    if (end != text.end() || side < kShortestSide || side > kLongestSide) {
        return std::nullopt;
    }
    return side;
}

// An unset variable gives an empty path, which fails the callers' `is_absolute` test just as a
// relative one does.
fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::optional<PixelSize> ParseSize(std::string_view text) {
    const auto [widthText, heightText] = SplitAt(text, 'x');
    const std::optional<int> width = ParseSide(widthText);
    const std::optional<int> height = ParseSide(heightText);
    if (!width || !height) {
        return std::nullopt;
    }
    return PixelSize{*width, *height};
}

std::string FindContentFolder() {
    const fs::path program = fs::canonical("/proc/self/exe");
    for (fs::path folder = program; folder.has_relative_path();) {
        folder = folder.parent_path();
        std::error_code ignored;
        // With an error code, a folder that cannot be examined counts as no match instead of
        // throwing. For /opt/game/quillhaven the search tries /opt/game, /opt and then /.
        if (fs::is_directory(folder / "content", ignored)) {
            return folder / "content";
        }
    }
    throw std::runtime_error("There is no content folder beside or above " + program.string());
}

std::string DefaultDataFolder() {
    if (const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "quillhaven";
    }
    if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/quillhaven";
    }
    throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
}

}  // namespace qh
