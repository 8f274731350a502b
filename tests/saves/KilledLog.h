#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qh::savecheck {

/// The whole lines of a log, without the times at their start, which differ from one run to the next.
std::vector<std::string> LogLines(std::string_view text);

/// Empty when `found`, the log of a killed game, begins with the first `due` of the `written` lines and holds no line
/// that was not written.
std::string LogComplaint(std::span<const std::string> written, size_t due, std::span<const std::string> found);

}  // namespace qh::savecheck
