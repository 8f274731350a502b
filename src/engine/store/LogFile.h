#pragma once

namespace qh {

/// Sends the log to a size-capped `log.txt` in the platform's data folder for as long as it lives.
/// Information lines are left out unless the environment variable `SPDLOG_LEVEL` asks for them. A line reaches the
/// file within a second, so that a game that is killed leaves behind what it wrote before.
class LogFile {
public:
    LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// Flushes once the frames since the last flush add up to half a second.
    void EndFrame(float seconds);

    static void Flush();

private:
    float unflushedSeconds = 0;
};

}  // namespace qh
