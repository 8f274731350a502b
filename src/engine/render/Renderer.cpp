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
        if (std::exchange(lastCamera, camera) != camera) {
            Rehearse(*camera);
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

/// Draws all of a new scene into one pixel. Its meshes, pictures and shaders then reach the graphics device while the
/// scene opens, and not with a hitch when they first come into view.
void Renderer::Rehearse(const Camera& camera) {
    painter->Paint(builder->Build(camera, Vec2(1), Culling::Off), quality > 0, nullptr);
    gl::ReleaseCompiler();
    gl::Drawn() = {};
}

}  // namespace qh
