#pragma once

#include <memory>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/scene/SceneObject.h"

namespace qh {

class Batch;
class Canvas;
struct Box;
struct Surface;

/// Draws the canvases as the last layout left them. It needs a graphics device only once something is drawn.
class CanvasPainter final : public Overlay {
public:
    CanvasPainter();
    ~CanvasPainter() override;

    void DrawInWorld(const View& view) override;
    void DrawOnScreen(Vec2 screenSize) override;

private:
    struct WorldCanvas {
        Ref<Canvas> canvas;
        float depth = 0;  ///< Metres.
        float pixelsPerUnit = 0;
    };

    Batch& GetBatch();
    void FindWorldCanvases(const View& view);
    /// `surface` already has the object's own placement.
    void Paint(const SceneObject& object, const Box& parentBox, Surface surface);

    std::unique_ptr<Batch> batch;
    std::vector<WorldCanvas> worldCanvases;
};

}  // namespace qh
