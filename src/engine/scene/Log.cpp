/*
 * Formats lines for spdlog and counts the run's faults. Write turns away a level that is switched
 * off before any formatting is done; Fault logs at critical, above the levels Write uses, and
 * keeps its tally through RunLocal.
 */
#include "engine/scene/Log.h"

#include <cstdio>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/RunLocal.h"

namespace qh::Log {
namespace {

/// A fault that repeats every frame must not flood the terminal.
constexpr int kMostFaultsShown = 20;

struct Faults {
    int count = 0;
    std::string first;
};

spdlog::level::level_enum ToLibraryLevel(Level level) {
    if (level == Level::Info) {
        return spdlog::level::info;
    }
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (!spdlog::should_log(ToLibraryLevel(level))) {
        return;
    }
    fmt::memory_buffer line;
    fmt::vformat_to(fmt::appender(line), format, arguments);
    spdlog::log(ToLibraryLevel(level), std::string_view(line.data(), line.size()));
}

void Fault(std::string_view message) {
    spdlog::critical(message);
    Faults& faults = RunLocal<Faults>();
    if (faults.first.empty()) {
        faults.first = message;
    }
    // Counting goes on past the limit: 25 faults give a count of 25 and 20 lines on stderr, while
    // spdlog is handed all 25.
    if (++faults.count <= kMostFaultsShown) {
        fmt::print(stderr, "error: {}\n", message);
    }
}

int FaultCount() {
    return RunLocal<Faults>().count;
}

std::string FirstFault() {
    return RunLocal<Faults>().first;
}

}  // namespace qh::Log
