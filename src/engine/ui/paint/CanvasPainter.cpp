/*
 * Walks the canvases and their object trees and turns what is visible into triangles in one batch.
 * World canvases are picked and sorted first and painted with a depth test; screen canvases keep
 * the order that Canvas gives. Both paths start Paint with a Surface, which it adjusts in its own
 * copy and passes down, so parents lie beneath their children. Each pass sets the blending and the
 * matrix before painting and flushes at its end.
 */
#include "engine/ui/paint/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/State.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/paint/PaintLabel.h"
#include "engine/ui/paint/PaintPicture.h"

namespace qh {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr Color kPressedTint{0.9F, 0.9F, 0.9F, 1};
constexpr Color kDullTint{0.75F, 0.75F, 0.75F, 1};
constexpr float kFaintest = 1.0F / 255;  ///< Of alpha.
constexpr float kTiniest = 0.001F;       ///< Pixels to a unit.
constexpr Box kUnclipped{Vec2(-1e6F), Vec2(1e6F)};

// Keeps only x and y of the turned axes, so an object turned 60 degrees about the upright axis
// comes out half as wide.
Placement Flat(Vec3 position, Quat rotation, Vec3 scale) {
    return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, Vec2(position)};
}

void ApplyLook(const Button& button, const Box& box, Surface& surface) {
    if (!button.interactable) {
        surface.tint = surface.tint * kDullTint;
    } else if (const float depth = button.PressDepth(); depth > 0 && button.showsPress) {
        const float scale = Lerp(1, kPressedScale, depth);
        // The offset keeps the centre in place: at scale 0.94 a centre at 100 lands on 94 + 6.
        surface.placement = surface.placement * Placement{{scale, 0}, {0, scale}, box.Centre() * (1 - scale)};
        surface.tint = surface.tint * Lerp(kWhite, kPressedTint, depth);
    }
}

// Alphas multiply, so a tint of 0.05 with a picture of 0.05 gives 0.0025, below 1/255, and is
// skipped. The smaller axis decides, as an element that is flat along either has no area.
bool Shows(const Surface& surface, float alpha = 1) {
    const Vec2 magnification = surface.Magnification();
    return surface.tint.a * alpha >= kFaintest && std::min(magnification.x, magnification.y) > kTiniest;
}

Box PlacedBounds(const Box& box, const Placement& placement) {
    Polygon outline(box, {});
    outline.Place(placement);
    return outline.Bounds();
}

}  // namespace

// Constructor and destructor are defined here because the header only declares Batch, and the
// unique_ptr needs the whole type to destroy it.
CanvasPainter::CanvasPainter() = default;
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::DrawInWorld(const View& view) {
    FindWorldCanvases(view);
    gl::Apply({.blend = gl::Blend::Premultiplied, .depth = gl::Depth::Test});
    // GetBatch creates the batch on first use; the lines below rely on that and use `batch`
    // directly.
    GetBatch().SetMatrix(view.Matrix());
    for (const WorldCanvas& entry : worldCanvases) {
        const Transform& transform = entry.canvas->GetTransform();
        Mat4 toWorld = transform.DrawnMatrix();
        if (entry.canvas->facesCamera) {
            // Keeps the position and scale but takes the camera's rotation.
            toWorld = Compose(toWorld[3], view.rotation, transform.WorldScale());
        }
        batch->SetPlace(toWorld);
        // The canvas's own transform is already in the batch's place, so painting starts from an
        // empty placement.
        Paint(entry.canvas->Object(), {}, {{}, kUnclipped, kWhite, entry.pixelsPerUnit});
    }
    batch->Flush();
    // DrawOnScreen sets no place of its own and would otherwise inherit the last world canvas's.
    batch->SetPlace(Mat4(1));
}

void CanvasPainter::DrawOnScreen(Vec2 screenSize) {
    gl::Apply({.blend = gl::Blend::Premultiplied});
    // Maps pixels to -1..1: on a screen 800 wide, x = 400 becomes 400 * 2 / 800 - 1 = 0.
    GetBatch().SetMatrix(Compose({-1, -1, 0}, kNoRotation, {2.0F / screenSize, 1}));
    for (const Ref<Canvas>& canvas : Canvas::BackToFront()) {
        if (canvas->IsRunning() && canvas->space == CanvasSpace::Screen) {
            const Transform& transform = canvas->GetTransform();
            const Placement placement = Flat(transform.Position(), transform.Rotation(), transform.WorldScale());
            Paint(canvas->Object(), {}, {placement, {{}, screenSize}, kWhite, 1});
        }
    }
    batch->Flush();
}

Batch& CanvasPainter::GetBatch() {
    if (!batch) {
        batch = std::make_unique<Batch>();
    }
    return *batch;
}

void CanvasPainter::FindWorldCanvases(const View& view) {
    // With a field of view of 90 degrees and a height of 1000 pixels, this is 1000 / (2 * 1) =
    // 500.
    const float pixelsAtOneMetre = view.screenSize.y / (2 * std::tan(Radians(view.lens.fieldOfView / 2)));
    worldCanvases.clear();
    for (const Ref<Canvas>& canvas : Canvas::BackToFront()) {
        if (!canvas->IsRunning() || canvas->space != CanvasSpace::World) {
            continue;
        }
        const Vec3 point = view.ToViewport(canvas->GetTransform().Position());
        // Besides hiding what is behind the camera, this keeps a depth of zero out of the division
        // below.
        if (point.z <= view.lens.nearPlane) {
            continue;
        }
        const float pixelsPerUnit = std::abs(canvas->GetTransform().WorldScale().y) * pixelsAtOneMetre / point.z;
        // Negative inside the view. At x = 1.1 on a screen 800 wide, it is (0.6 - 0.5) * 800 = 80
        // pixels outside.
        const Vec2 pixelsOutside = (glm::abs(Vec2(point) - 0.5F) - 0.5F) * view.screenSize;
        // Generous, since children may stick out and perspective stretches what is near the edge.
        if (std::max(pixelsOutside.x, pixelsOutside.y) < 2 * glm::length(canvas->Size()) * pixelsPerUnit) {
            worldCanvases.push_back({canvas, point.z, pixelsPerUnit});
        }
    }
    // Farthest first, because blending needs what lies behind to be drawn already.
    std::ranges::sort(worldCanvases, std::greater(), &WorldCanvas::depth);
}

void CanvasPainter::Paint(const SceneObject& object, const Box& parentBox, Surface surface) {
    const Box box = Element::BoxOf(object, parentBox);
    if (const auto* group = FindEnabledPart<OpacityGroup>(object)) {
        surface.tint.a *= Saturate(group->opacity);
    }
    if (const auto* button = FindEnabledPart<Button>(object)) {
        ApplyLook(*button, box, surface);
    }
    // Leaves out the children too, since they would inherit this tint and placement.
    if (!Shows(surface)) {
        return;
    }

    if (const auto* picture = FindEnabledPart<Picture>(object); picture && Shows(surface, picture->color.a)) {
        PaintPicture(*picture, box, surface, *batch);
    }
    if (auto* label = FindEnabledPart<Label>(object); label && Shows(surface, label->color.a)) {
        PaintLabel(*label, box, surface, *batch);
    }

    // Applied after the object's own picture and label, so a mask clips only its children. The
    // clip is an upright box, so a turned mask clips to the bounds around it.
    if (FindEnabledPart<Mask>(object) != nullptr) {
        surface.clip = surface.clip.Overlap(PlacedBounds(box, surface.placement));
    }
    // Each child overwrites `surface.placement`, so the next one has to start from this copy.
    const Placement own = surface.placement;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (Element::IsShownWithParent(*child)) {
            const Transform& transform = child->GetTransform();
            surface.placement =
                own * Flat(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
            Paint(*child, box, surface);
        }
    }
}

}  // namespace qh
