#pragma once

#include <vector>

#include "engine/render/culling/Visibility.h"
#include "engine/render/paint/DrawList.h"

namespace qh {

class Camera;
class Outline;
class SceneObject;
class Visual;

/// `Off` keeps everything, as a new scene's rehearsal paints it. `Listing` keeps everything for a list that is only
/// read on the processor and never painted, and so spares gathering the seen triangles of each patch.
enum class Culling { On, Off, Listing };

/// Asks the scene's visuals what a camera sees of them. It needs no graphics device.
class FrameBuilder {
public:
    /// The list is good until the scene changes.
    const DrawList& Build(const Camera& camera, Vec2 screenSize, Culling kept = Culling::On);
    /// The same from a view that no camera need have.
    const DrawList& Build(const View& view, Culling kept = Culling::On);

    /// For `Visual::Prepare`.
    FloorPlan& Plan() { return plan; }
    void PutInFront(const SceneObject& tree) { treesInFront.push_back(&tree); }
    void AddOutline(const Outline& outline) { outlines.push_back(&outline); }

    /// For `Visual::Draw`.
    DrawList& List() { return list; }
    bool Sees(const Bounds& box) const { return visibility.Sees(box); }
    bool Sees(const Bounds& piece, const Bounds& whole) const { return visibility.Sees(piece, whole); }
    bool IsInFront(const SceneObject& object) const;
    /// Whether the list is to be painted, and so needs the triangles of patches that are seen.
    bool IsPainted() const { return culling != Culling::Listing; }
    /// Null when the object has none.
    const Outline* OutlineOf(const SceneObject& object) const;
    /// Of those that are added, the nearest few shine.
    void AddPointLight(const PointLight& light) { pointLights.push_back(light); }

private:
    void FindVisuals();
    void PickPointLights();
    void OrderQuads();

    DrawList list;
    Culling culling = Culling::On;
    FloorPlan plan;
    Visibility visibility;
    std::vector<Visual*> visuals;
    std::vector<const SceneObject*> treesInFront;
    std::vector<const Outline*> outlines;
    std::vector<PointLight> pointLights;
    std::vector<QuadDraw> ungrouped;
};

}  // namespace qh
