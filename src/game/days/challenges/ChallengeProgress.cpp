/*
 * Fits its own rect to the container's width and x position after each frame, keeping its own y,
 * and then sizes the bar as a share of that width. With progress 0.25 and a container 800 wide,
 * the bar is 200.
 */
#include "game/days/challenges/ChallengeProgress.h"

#include "engine/data/Description.h"
#include "engine/ui/Rect.h"

namespace qh {

REGISTER_COMPONENT(ChallengeProgress);

void ChallengeProgress::Describe(Description<ChallengeProgress>& track) {
    track.Field("container", &ChallengeProgress::container)
        .Field("bar", &ChallengeProgress::bar)
        .Field("progress", &ChallengeProgress::progress);
}

void ChallengeProgress::AfterFrame() {
    const float width = container->Size().x;
    Rect& track = *Get<Rect>();
    track.SetWidth(width);
    track.SetPosition({container->Position().x, track.Position().y});
    bar->SetWidth(Saturate(progress) * width);
}

}  // namespace qh
