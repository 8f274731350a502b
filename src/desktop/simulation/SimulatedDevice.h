#pragma once

#include <utility>
#include <vector>

#include "desktop/AppIdentity.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"

namespace qh {

/// A device whose answers are set by a test, and which notes what it is asked to do. Its clock follows the frames.
class SimulatedDevice : public Device {
public:
    DateTime UtcNow() const override { return {clockStart.seconds + static_cast<std::int64_t>(elapsed)}; }
    DateTime LocalNow() const override { return {UtcNow().PlusHours(utcOffsetHours).seconds, true}; }
    /// Reading it takes time, so that code which waits on it gets there.
    double StopwatchSeconds() override { return elapsed += kStopwatchStep; }
    std::string Language() const override { return language; }
    bool IsOnline() const override { return online; }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    std::string AppId() const override { return kAppId; }
    void SetKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void TellPlayer(const PlayerNotice& notice) override {
        notices.push_back(notice);
        unshownNotices.push_back(notice);
    }

    void SetClock(DateTime utc) { clockStart = {utc.seconds - static_cast<std::int64_t>(elapsed)}; }
    void Advance(double seconds) { elapsed += seconds; }
    /// What `TellPlayer` was given since the last call. `notices` keeps them all.
    std::vector<PlayerNotice> TakeNotices() { return std::exchange(unshownNotices, {}); }

    std::string language = "English";
    int utcOffsetHours = 0;
    bool online = true;
    bool linksOpen = true;  ///< Whether the system has something that opens them.
    int memoryMegabytes = 4096;

    bool keptAwake = false;
    int targetFrameRate = 0;
    std::vector<PlayerNotice> notices;
    std::vector<std::string> openedLinks;

private:
    static constexpr double kStopwatchStep = 0.001;          ///< Seconds.
    static constexpr DateTime kDefaultClock{1'906'545'600};  ///< Noon on the first of June 2030.

    bool OpenCheckedLink(const std::string& address) override {
        if (linksOpen) {
            openedLinks.push_back(address);
        }
        return linksOpen;
    }

    std::vector<PlayerNotice> unshownNotices;
    DateTime clockStart = kDefaultClock;
    double elapsed = 0;  ///< Seconds.
};

/// Notes the patterns that it is asked to play.
class SimulatedHaptics : public Haptics {
public:
    void Initialize() override { initialized = true; }
    bool IsSupported() const override { return supported; }
    void Play(HapticPattern pattern) override { played.push_back(pattern); }
    void Release() override { initialized = false; }

    bool supported = true;
    bool initialized = false;
    std::vector<HapticPattern> played;
};

}  // namespace qh
