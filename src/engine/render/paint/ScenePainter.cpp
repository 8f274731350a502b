/*
 * Paints one frame either straight to the screen or, when fine, through a shadow map and a
 * smoothed target that is then copied there. Meshes are prepared before any pass, and both ways
 * run the same passes in the same order. The two targets are kept between fine frames and dropped
 * by the first frame that is not fine.
 */
#include "engine/render/paint/ScenePainter.h"

#include "engine/render/Overlay.h"
#include "engine/render/paint/ShadowMap.h"

namespace qh {

void ScenePainter::Paint(const DrawList& list, bool fine, Overlay* overlay) {
    const auto width = static_cast<int>(list.view.screenSize.x);
    const auto height = static_cast<int>(list.view.screenSize.y);
    meshes.Prepare(list, fine);
    if (!fine) {
        shadowMap.reset();
        smoothTarget.reset();
        gl::BindScreen(width, height);
        PaintPasses(list, overlay);
        return;
    }

    PaintShadowMap(list);
    // Made anew only when the screen's size changes, since the target's size is set when it is
    // made.
    if (!smoothTarget || !smoothTarget->HasSize(width, height)) {
        smoothTarget.emplace(width, height);
    }
    smoothTarget->Bind();
    PaintPasses(list, overlay);
    smoothTarget->CopyToScreen();
    gl::BindScreen(width, height);
}

void ScenePainter::PaintShadowMap(const DrawList& list) {
    if (!shadowMap) {
        shadowMap.emplace(ShadowMap::kSize);
    }
    shadowMap->Begin();
    meshes.Paint(list, MeshPass::ShadowCasters);
    shadowMap->BindTexture(MeshShaders::kShadowUnit);
}

// Solid meshes come before the blended passes, which have to mix with what is already behind them.
void ScenePainter::PaintPasses(const DrawList& list, Overlay* overlay) {
    gl::Clear(list.background);
    meshes.Paint(list, MeshPass::Solid);
    meshes.Paint(list, MeshPass::Outlines);
    quads.Paint(list.view, list.groundShadows);
    meshes.Paint(list, MeshPass::Transparent);
    quads.Paint(list.view, list.sprites);
    quads.Paint(list.view, list.particles);
    if (overlay != nullptr) {
        overlay->DrawInWorld(list.view);
    }
    meshes.Paint(list, MeshPass::TransparentInFront);
    quads.Paint(list.view, list.lines);
}

}  // namespace qh
