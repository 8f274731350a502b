/*
 * Turns the current world and a view into a draw list. The visuals that are found first all
 * prepare, which gathers rooms, trees in front and outlines; then visibility is settled, and only
 * then do they draw. Point lights and quads are sorted last, once every visual has added its own.
 * The list and the gathered vectors are members that each build clears and refills, so a returned
 * reference shows the latest build.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Outline.h"
#include "engine/scene/World.h"

namespace qh {

const DrawList& FrameBuilder::Build(const Camera& camera, Vec2 screenSize, Culling kept) {
    Build(camera.DrawnView(screenSize), kept);
    list.background = camera.background;
    return list;
}

const DrawList& FrameBuilder::Build(const View& view, Culling kept) {
    culling = kept;
    list.Clear();
    plan.rooms.clear();
    plan.openings.clear();
    treesInFront.clear();
    outlines.clear();
    pointLights.clear();

    list.view = view;
    FindVisuals();
    for (const Visual* visual : visuals) {
        // Every visual prepares before the first one draws, because IsInFront and OutlineOf answer
        // from what has been gathered up to then.
        visual->Prepare(*this);
    }
    if (culling == Culling::On) {
        visibility.Look(list.view, plan);
    } else {
        visibility.LookEverywhere();
    }
    for (Visual* visual : visuals) {
        Guarded(*visual, [&] { visual->Draw(*this); });
    }

    PickPointLights();
    OrderQuads();
    const std::span<const LineDraw> lines = DebugLines::OfThisFrame();
    list.lines.assign(lines.begin(), lines.end());
    return list;
}

bool FrameBuilder::IsInFront(const SceneObject& object) const {
    return std::ranges::any_of(treesInFront, [&](const SceneObject* tree) { return object.IsWithin(*tree); });
}

const Outline* FrameBuilder::OutlineOf(const SceneObject& object) const {
    const auto found =
        std::ranges::find_if(outlines, [&](const Outline* each) { return object.IsWithin(each->Object()); });
    // Where outlines are nested, the one added first wins, even if another stands closer to the
    // object.
    return found != outlines.end() ? *found : nullptr;
}

void FrameBuilder::FindVisuals() {
    visuals.clear();
    const auto collect = [this](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            auto* visual = component->IsEnabled() ? dynamic_cast<Visual*>(component.get()) : nullptr;
            if (visual != nullptr) {
                visuals.push_back(visual);
            }
        }
    };
    for (const Ref<SceneObject>& root : World::Current().Roots()) {
        if (root->IsActive()) {
            root->ForEachWithin(Hidden::Skip, collect);
        }
    }
}

void FrameBuilder::PickPointLights() {
    Lighting& lighting = list.lighting;
    const auto distance = [this](const PointLight& light) { return glm::distance(light.position, list.view.eye); };
    // Nearest to the eye first, so that the cut to the size of `points` drops the farthest lights.
    std::ranges::sort(pointLights, {}, distance);
    lighting.pointCount = std::min(pointLights.size(), lighting.points.size());
    std::copy_n(pointLights.begin(), lighting.pointCount, lighting.points.begin());
}

/// Sprites go from back to front. Particles are soft enough to go by picture instead, one draw call to each.
void FrameBuilder::OrderQuads() {
    std::ranges::sort(list.sprites, std::greater(),
                      [this](const QuadDraw& quad) { return glm::distance(quad.center, list.view.eye); });

    // The loop below always leaves `ungrouped` empty, so the swap also empties the particles' list
    // for refilling. Pictures A B A C B come out as A A B B C.
    std::swap(ungrouped, list.particles);
    while (!ungrouped.empty()) {
        // The picture is copied into the lambda, since erase_if moves other quads over the front
        // one while it is still comparing.
        const auto samePicture = [picture = ungrouped.front().sprite](const QuadDraw& quad) {
            return quad.sprite == picture;
        };
        std::ranges::copy_if(ungrouped, std::back_inserter(list.particles), samePicture);
        std::erase_if(ungrouped, samePicture);
    }
}

}  // namespace qh
