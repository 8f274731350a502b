#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RunLocal.h"

namespace qh {

class Camera;
class FrameBuilder;
class Overlay;
class ScenePainter;

/// Draws what the main camera sees. Until the first frame is drawn it holds nothing and needs no graphics device.
class Renderer {
public:
    /// Level 1 adds multisampling and cast shadows to level 0.
    static constexpr int kQualityLevels = 2;

    static Renderer& Current() { return RunLocal<Renderer>(); }

    Renderer();
    ~Renderer();

    int Quality() const { return quality; }
    /// Shows from the next frame on.
    void SetQuality(int level) { quality = glm::clamp(level, 0, kQualityLevels - 1); }

    /// Any frame can be drawn, whether or not those before it were. `gl::Drawn` then tells what it took.
    /// Throws `LoadError` for a picture that turns out to be damaged.
    void Draw(int width, int height, Overlay* overlay = nullptr);

private:
    void Rehearse(const Camera& camera);

    int quality = 0;
    Ref<Camera> lastCamera;
    std::unique_ptr<FrameBuilder> builder;
    std::unique_ptr<ScenePainter> painter;
};

}  // namespace qh
