#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace qh {

/// Writes 16-bit stereo sound as it comes. The file is whole once this is destroyed.
class WaveFile {
public:
    static constexpr int kChannels = 2;

    /// Throws when the file cannot be made.
    WaveFile(const std::string& path, int samplesPerSecond);
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile();

    void Append(std::span<const std::int16_t> samples);

private:
    void WriteHeader() const;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    std::uint32_t sampleRate;
    std::uint32_t dataBytes = 0;
};

}  // namespace qh
