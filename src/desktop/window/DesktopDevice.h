#pragma once

#include <utility>
#include <vector>

#include "desktop/AppIdentity.h"
#include "desktop/window/LinkOpener.h"
#include "engine/services/Device.h"

namespace qh {

/// The real clock and the desktop's own services.
class DesktopDevice : public Device {
public:
    static constexpr int kMaxFrameRate = 60;

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double StopwatchSeconds() override;
    std::string Language() const override;
    bool IsOnline() const override;
    int MemoryMegabytes() const override;
    std::string AppId() const override { return kAppId; }
    void SetKeepAwake(bool keepAwake) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void TellPlayer(const PlayerNotice& notice) override;

    int FrameRate() const { return frameRate; }
    /// What `TellPlayer` was given since the last call; it may come before there is anything to draw with.
    std::vector<PlayerNotice> TakeNotices();

private:
    bool OpenCheckedLink(const std::string& address) override;

    int frameRate = kMaxFrameRate;
    std::vector<PlayerNotice> unshownNotices;
    LinkOpener opener;
};

}  // namespace qh
