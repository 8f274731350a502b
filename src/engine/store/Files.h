#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qh {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Leaves either the old file or the whole new one, never a part. Makes the folder when it is missing.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace qh
