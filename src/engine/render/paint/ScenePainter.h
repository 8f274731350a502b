#pragma once

#include <optional>

#include "engine/render/gl/Target.h"
#include "engine/render/paint/MeshPainter.h"
#include "engine/render/paint/QuadPainter.h"

namespace qh {

class Overlay;

/// Draws a frame's world on the screen, pass by pass.
class ScenePainter {
public:
    /// `fine` adds multisampling and cast shadows. The overlay may be null.
    void Paint(const DrawList& list, bool fine, Overlay* overlay);

private:
    void PaintShadowMap(const DrawList& list);
    void PaintPasses(const DrawList& list, Overlay* overlay);

    MeshPainter meshes;
    QuadPainter quads;
    std::optional<gl::DepthTarget> shadowMap;
    std::optional<gl::SmoothTarget> smoothTarget;
};

}  // namespace qh
