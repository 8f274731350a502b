#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/WaveFile.h"

namespace qh {

/// Where the voices are mixed to: the speakers, or a file. It must outlive them.
class SoundDevice {
public:
    /// Each gives null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenRecording(const std::string& path);

    ~SoundDevice();

    /// A recording grows by that much; speakers run by themselves.
    void Advance(float seconds);
    void SetPaused(bool paused);

private:
    struct Output;

    SoundDevice();
    /// Null unless the output works.
    static std::unique_ptr<SoundDevice> Adopt(std::unique_ptr<Output> opened);

    std::unique_ptr<Output> output;
    std::optional<WaveFile> recording;
    std::vector<std::int16_t> mixed;
    double framesDue = 0;
};

}  // namespace qh
