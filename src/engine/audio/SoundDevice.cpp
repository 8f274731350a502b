/*
 * Opens an OpenAL device and context, either for the speakers or for a recording. Speakers play on
 * their own, while a recording uses a loopback device, which renders only on request: each advance
 * pulls the frames that are due and appends them to the wave file. Whether `recording` is set
 * tells the two apart.
 */
#include "engine/audio/SoundDevice.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace qh {
namespace {

constexpr int kRecordingRate = 44100;  ///< Samples per second.
/// The game sends no voice to an effect, and each send costs every voice a set of buffers.
constexpr ALCint kSends = 0;

/// Where there is no sound card, the system's libraries say so at length, and have no switch for it.
ALCdevice* OpenDefaultDeviceQuietly() {
    // The swap is made on the descriptor itself, below stdio, so it also silences libraries that
    // write there directly. The duplicate is what brings the terminal back.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

/// An opened device, which may be null, and its current context.
struct SoundDevice::Output {
    // A failed opening is not reported here: it leaves the context null, which `Adopt` looks for.
    Output(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened != nullptr ? alcCreateContext(opened, attributes) : nullptr) {
        alcMakeContextCurrent(context);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        // The order matters: a context should not be current when destroyed, and a device does not
        // close while it still has one.
        if (context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
};

SoundDevice::SoundDevice() = default;

SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Adopt(std::unique_ptr<Output> opened) {
    // Covers both a missing device and one that gave no context; the latter is closed as `opened`
    // goes.
    if (opened->context == nullptr) {
        return nullptr;
    }
    // `make_unique` cannot reach the private constructor.
    std::unique_ptr<SoundDevice> device(new SoundDevice());
    device->output = std::move(opened);
    return device;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // Pairs of a name and its value, ended by 0.
    constexpr std::array kAttributes{ALC_MAX_AUXILIARY_SENDS, kSends, 0};
    return Adopt(std::make_unique<Output>(OpenDefaultDeviceQuietly(), kAttributes.data()));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenRecording(const std::string& path) {
    // A loopback device has to be told its format, and this one must match what `WaveFile` writes:
    // 16-bit stereo.
    constexpr std::array kAttributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT,           ALC_FREQUENCY,   kRecordingRate,
        ALC_MAX_AUXILIARY_SENDS,  kSends,          0,
    };
    auto recorder = Adopt(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data()));
    if (recorder) {
        recorder->recording.emplace(path, kRecordingRate);
    }
    return recorder;
}

void SoundDevice::Advance(float seconds) {
    if (!recording) {
        return;
    }
    // The fraction of a frame carries over, so that rounding does not add up: 1/64 second is
    // 689.0625 frames, of which 689 are rendered and 0.0625 waits.
    framesDue += seconds * kRecordingRate;
    const auto frames = static_cast<int>(framesDue);
    if (frames > 0) {
        framesDue -= frames;
        mixed.resize(static_cast<std::size_t>(frames) * WaveFile::kChannels);
        alcRenderSamplesSOFT(output->device, mixed.data(), frames);
        recording->Append(mixed);
    }
}

void SoundDevice::SetPaused(bool paused) {
    // A recording moves only in `Advance`, so there is nothing to pause.
    if (recording) {
        return;
    }
    if (paused) {
        alcDevicePauseSOFT(output->device);
    } else {
        alcDeviceResumeSOFT(output->device);
    }
}

}  // namespace qh
