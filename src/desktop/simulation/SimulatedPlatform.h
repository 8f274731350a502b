#pragma once

#include <memory>

#include "desktop/LocalPlatform.h"
#include "desktop/simulation/SimulatedDevice.h"
#include "desktop/simulation/SimulationSettings.h"

namespace qh {

class Window;

/// A platform without a window, on which nothing depends on the machine or the hour.
class SimulatedPlatform : public LocalPlatform {
public:
    explicit SimulatedPlatform(const SimulationSettings& settings);
    ~SimulatedPlatform() override;

    void BeginFrame(float seconds) override;
    SimulatedDevice& GetDevice() override { return device; }
    SimulatedHaptics& GetHaptics() override { return haptics; }
    LocalNotifications& GetNotifications() override { return notifications; }
    LocalAdNetwork& GetAdNetwork() override { return ads; }
    LocalSocialNetwork& GetSocialNetwork() override { return social; }
    LocalInstallAttribution& GetInstallAttribution() override { return attribution; }

    /// Only without graphics: an offscreen surface keeps the size it was made with.
    void Resize(int width, int height);
    void SetGraphicsMegabytes(int megabytes) { screen.graphicsMegabytes = megabytes; }
    /// Whether the coming frames are drawn. Drawing needs graphics.
    void SetDrawing(bool drawing);
    /// Waits for the last pixel, which the graphics driver works on after a frame has returned.
    static void FinishDrawing();
    /// Writes the last frame that was drawn as a PNG.
    void SaveScreenshot(const std::string& path) const;

private:
    SimulatedDevice device;
    SimulatedHaptics haptics;
    std::unique_ptr<Window> surface;
};

}  // namespace qh
