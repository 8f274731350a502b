#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Overlay.h"
#include "engine/render/paint/ScenePainter.h"

namespace qh {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height, Overlay* overlay) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const Vec2 size(width, height);
    gl::Drawn() = {};

    if (const Ref<Camera> camera = Camera::Main()) {
        if (!painter) {
            builder = std::make_unique<FrameBuilder>();
            painter = std::make_unique<ScenePainter>();
        }
        painter->Paint(builder->Build(*camera, size), quality > 0, overlay);
    } else {
        gl::BindScreen(width, height);
        gl::Clear(kBlack);
    }
    if (overlay != nullptr) {
        overlay->DrawOnScreen(size);
    }
}

}  // namespace qh
