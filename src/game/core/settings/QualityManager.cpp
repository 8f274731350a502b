/*
 * Sets the target frame rate on the first frame and, if `apply` is set, chooses between quality
 * levels 0 and 1 by the device's memory. `Change` then steps on from whatever level is current,
 * and stores nothing itself.
 */
#include "game/core/settings/QualityManager.h"

#include "engine/data/Description.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"

namespace qh {
namespace {

constexpr int kFramesPerSecond = 60;
// The megabytes that the higher quality asks for.
constexpr int kEnoughMemory = 1000;
constexpr int kEnoughGraphicsMemory = 500;

}  // namespace

REGISTER_COMPONENT(QualityManager);

void QualityManager::Describe(Description<QualityManager>& manager) {
    manager.Field("apply", &QualityManager::apply).Method("Change", &QualityManager::Change);
}

void QualityManager::FirstFrame() {
    Platform& platform = Platform::Current();
    platform.GetDevice().SetTargetFrameRate(kFramesPerSecond);
    if (apply) {
        // Both limits are inclusive and both must be met: 1000 MB of memory with 499 MB for
        // graphics still gives level 0.
        const bool capable = platform.GetDevice().MemoryMegabytes() >= kEnoughMemory &&
                             platform.GetScreen().graphicsMegabytes >= kEnoughGraphicsMemory;
        Renderer::Current().SetQuality(capable ? 1 : 0);
    }
}

void QualityManager::Change() const {
    Renderer& renderer = Renderer::Current();
    // The remainder wraps the last level round to 0: with three levels, 2 would give (2 + 1) % 3 =
    // 0.
    renderer.SetQuality((renderer.Quality() + 1) % Renderer::kQualityLevels);
    Log::Error("Current Level {}", renderer.Quality());
}

}  // namespace qh
