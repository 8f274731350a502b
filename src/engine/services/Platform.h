#pragma once

#include <cstdint>
#include <string>

namespace qh {

class AdNetwork;
class Device;
class Haptics;
class Http;
class InstallAttribution;
class MobileMetrics;
class Notifications;
class PlayStatistics;
class SocialNetwork;
struct Screen;

/// Where the sound goes.
enum class SoundOutput {
    None,      ///< Nothing is decoded or mixed.
    Speakers,  ///< The system's device, if there is one.
    Recording  ///< Mixed in step with the frames into `recording.wav` in the data folder.
};

/// Everything from outside the game comes in through this one object, so that the same seed and the same touches
/// give the same game, with or without a screen. It outlives the `Engine` that runs on it.
class Platform {
public:
    /// The platform of this run.
    static Platform& Current();

    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    /// Opens a frame of `seconds` real time, in which the services call back. Input is fed between frames.
    virtual void BeginFrame(float seconds) = 0;

    virtual std::uint64_t Seed() const = 0;
    /// Holds the save, the log and cached downloads.
    virtual const std::string& DataFolder() const = 0;
    virtual SoundOutput GetSoundOutput() const = 0;
    virtual const Screen& GetScreen() const = 0;

    virtual Device& GetDevice() = 0;
    virtual Haptics& GetHaptics() = 0;
    virtual Http& GetHttp() = 0;
    virtual Notifications& GetNotifications() = 0;
    virtual AdNetwork& GetAdNetwork() = 0;
    virtual SocialNetwork& GetSocialNetwork() = 0;
    virtual InstallAttribution& GetInstallAttribution() = 0;
    virtual PlayStatistics& GetPlayStatistics() = 0;
    virtual MobileMetrics& GetMobileMetrics() = 0;
};

}  // namespace qh
