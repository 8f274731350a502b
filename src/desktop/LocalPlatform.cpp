/*
 * Drives the local services once a frame, in a fixed order.
 */
#include "desktop/LocalPlatform.h"

#include <utility>

#include "desktop/services/PlaceholderAdCard.h"
#include "engine/services/Device.h"

namespace qh {

LocalPlatform::LocalPlatform(std::string folder, std::uint64_t randomSeed, SoundOutput sound)
    : dataFolder(std::move(folder)), seed(randomSeed), soundOutput(sound) {}

void LocalPlatform::BeginFrame(float seconds) {
    http.Update();
    social.Update(seconds);
    ads.Update(seconds);
    // Checked after the ads have advanced, so a video that starts in this frame gets its card in
    // the same frame.
    if (ads.Playing() && !adCard) {
        adCard = PlaceholderAdCard::Open(ads);
    }
    notifications.DeliverDue(GetDevice().LocalNow());
}

}  // namespace qh
