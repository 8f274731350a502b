#pragma once

#include "engine/render/View.h"

namespace qh {

/// What is drawn over the scene by a painter of its own: the interface. It sets the gl::State that it needs.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// After the scene, against its depth. Not called in a frame without a camera.
    virtual void DrawInWorld(const View& view) = 0;
    /// Last of all, straight onto the screen.
    virtual void DrawOnScreen(Vec2 screenSize) = 0;
};

}  // namespace qh
