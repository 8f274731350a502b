#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Rect;

/// A bar that runs along the row of challenge cards, however wide that is.
class ChallengeProgress : public Component {
public:
    static void Describe(Description<ChallengeProgress>& track);

    void AfterFrame() override;

    Ref<Rect> container;  ///< The row.
    Ref<Rect> bar;
    float progress = 0;  ///< 0..1.
};

}  // namespace qh
