#pragma once

#include "desktop/AppIdentity.h"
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
    void TellPlayer(const std::string& message) override;

    int FrameRate() const { return frameRate; }

private:
    bool OpenCheckedLink(const std::string& address) override;

    int frameRate = kMaxFrameRate;
};

}  // namespace qh
