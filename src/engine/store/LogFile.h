#pragma once

namespace qh {

/// Sends the log to a size-capped `log.txt` in the platform's data folder for as long as it lives.
/// Information lines are left out unless the environment variable `SPDLOG_LEVEL` asks for them.
class LogFile {
public:
    LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    static void Flush();
};

}  // namespace qh
