#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace qh {

/// A part of the HUD that markers and bubbles keep clear of, so that they never hide under it.
class HudCover : public Component {
public:
    void Enabled() override;
    void Disabled() override;

    /// How far to move a box of pixels so that it lies on no shown cover, and stays on a screen of that size. The
    /// covers are measured once a frame, at the first call, so they must not move while markers are placed.
    static Vec2 WayOut(Box box, Vec2 screen);
};

}  // namespace qh
