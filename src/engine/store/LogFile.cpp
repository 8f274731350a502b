#include "engine/store/LogFile.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include "engine/services/Platform.h"

namespace qh {
namespace {

constexpr const char* kLoggerName = "game";
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;
/// Seconds. A frame lasts a third of a second at most, so no line waits for a second. Flushing each line instead would
/// cost a write for every one of the many that the game logs.
constexpr float kFlushPeriod = 0.5F;

void LogNowhere() {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(kLoggerName));
}

}  // namespace

LogFile::LogFile() {
    // A full or read-only disk costs the log, not the game.
    try {
        const std::string path = Platform::Current().DataFolder() + "/log.txt";
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, kOlderFiles);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(kLoggerName, std::move(file)));
    } catch (const spdlog::spdlog_ex&) {
        LogNowhere();
    }
    spdlog::set_error_handler([](const std::string& /*message*/) {});
    spdlog::set_pattern("%Y-%m-%d %T.%e %l: %v");
    spdlog::set_level(spdlog::level::warn);
    spdlog::cfg::load_env_levels();
    spdlog::flush_on(spdlog::level::critical);
}

LogFile::~LogFile() {
    LogNowhere();
}

void LogFile::EndFrame(float seconds) {
    unflushedSeconds += seconds;
    if (unflushedSeconds >= kFlushPeriod) {
        Flush();
        unflushedSeconds = 0;
    }
}

void LogFile::Flush() {
    spdlog::default_logger_raw()->flush();
}

}  // namespace qh
