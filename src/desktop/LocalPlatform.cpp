#include "desktop/LocalPlatform.h"

#include <utility>

#include "engine/services/Device.h"

namespace qh {

LocalPlatform::LocalPlatform(std::string folder, std::uint64_t randomSeed, SoundOutput sound)
    : dataFolder(std::move(folder)), seed(randomSeed), soundOutput(sound) {}

void LocalPlatform::BeginFrame(float seconds) {
    http.Update();
    social.Update(seconds);
    ads.Update(seconds);
    notifications.DeliverDue(GetDevice().LocalNow());
}

}  // namespace qh
