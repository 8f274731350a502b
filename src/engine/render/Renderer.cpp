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
    drawnSize = {width, height};
    gl::Drawn() = {};

    if (const Ref<Camera> camera = Camera::Main()) {
        if (!painter) {
            builder = std::make_unique<FrameBuilder>();
            painter = std::make_unique<ScenePainter>();
        }
        painter->Paint(builder->Build(*camera, drawnSize), quality > 0, overlay);
    } else {
        gl::BindScreen(width, height);
        gl::Clear(kBlack);
    }
    if (overlay != nullptr) {
        overlay->DrawOnScreen(drawnSize);
    }
}

Pixels Renderer::Screenshot() const {
    return gl::ReadScreen(drawnSize.x, drawnSize.y);
}

}  // namespace qh
