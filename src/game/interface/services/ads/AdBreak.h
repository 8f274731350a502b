#pragma once

#include "game/interface/services/ads/AdsProvider.h"

namespace qh {

/// What every placement does around its video: time and sound stop while it shows and always come back, and only a
/// video that was watched grants, once.
///
///     AdBreak::Show(AdType::unskipablevideo, {this, &Challenges::GrantKey});
class AdBreak {
public:
    /// For a watched video, `onWatched` runs first and sends the placement's own event; then the video is reported to
    /// analytics and counted; then `afterReport` runs. A request made while another video shows is dropped.
    static void Show(AdType type, Callback<> onWatched, Callback<> afterReport = {});

    /// Counts a watched video, and reports the round numbers.
    static void TrackAdsWatched();

private:
    bool waitingForAdEnd = false;
};

}  // namespace qh
