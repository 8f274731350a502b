#include "saves/KilledLog.h"

#include <fmt/core.h>

namespace qh::savecheck {
namespace {

/// A line starts with its date and its time, each followed by a space.
std::string_view WithoutTime(std::string_view line) {
    const size_t afterDate = line.find(' ');
    const size_t afterTime = afterDate == std::string_view::npos ? afterDate : line.find(' ', afterDate + 1);
    return afterTime == std::string_view::npos ? line : line.substr(afterTime + 1);
}

}  // namespace

std::vector<std::string> LogLines(std::string_view text) {
    std::vector<std::string> lines;
    // What follows the last line break may have been cut short by the kill.
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.emplace_back(WithoutTime(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string LogComplaint(std::span<const std::string> written, size_t due, std::span<const std::string> found) {
    for (size_t line = 0; line < found.size(); ++line) {
        if (line >= written.size() || found[line] != written[line]) {
            return fmt::format("line {} of the log is \"{}\", which the game did not write there", line + 1,
                               found[line]);
        }
    }
    if (found.size() < due) {
        return fmt::format("the log has {} lines, and lost {} that were written more than a second before the kill",
                           found.size(), due - found.size());
    }
    return "";
}

}  // namespace qh::savecheck
