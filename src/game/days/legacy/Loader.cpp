/*
 * Polls the device's stopwatch in an empty loop until 0.05 seconds have gone by since Frame began,
 * which keeps the calling thread busy all that time.
 */
#include "game/days/legacy/Loader.h"

#include "engine/data/Description.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"

namespace qh {
namespace {

constexpr double kShortestFrame = 0.05;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Loader);
REGISTER_COMPONENT(Level);

void Loader::Frame() {
    Device& device = Platform::Current().GetDevice();
    const double start = device.StopwatchSeconds();
    while (device.StopwatchSeconds() - start < kShortestFrame) {
    }
}

}  // namespace qh
