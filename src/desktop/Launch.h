#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qh {

struct PixelSize {
    bool operator==(const PixelSize&) const = default;

    int width = 0;
    int height = 0;
};

/// Reads "1280x720". Anything else, or a size that no screen has, gives nothing.
std::optional<PixelSize> ParseSize(std::string_view text);

/// The `content` folder beside the running program, or in the nearest folder above it. Throws when there is none.
std::string FindContentFolder();

/// The game's folder in the user's XDG data folder. Throws when the user has no home.
std::string DefaultDataFolder();

}  // namespace qh
