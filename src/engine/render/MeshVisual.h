#pragma once

#include <optional>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace qh {

struct DrawList;
struct Mesh;

/// A box in its own space, and where that space stands in the world.
struct PosedBox {
    Bounds box;
    Mat4 toWorld{1};
};

/// Shows a mesh, rigid or skinned. Every node of a model that has a mesh gets one.
class MeshVisual : public Visual {
public:
    static void Describe(Description<MeshVisual>& visual);

    void Draw(FrameBuilder& frame) override;

    /// Sets a float property on all its materials. "_DecalIntensity" is `dirt`; any other name is ignored.
    void SetFloat(std::string_view property, float value);

    /// Boxes round the mesh as it stands now: one for a rigid mesh, one to each bone of a skinned one.
    void AddPosedBoxes(std::vector<PosedBox>& boxes) const;

    Asset<Mesh> mesh;
    std::vector<Ref<Transform>> bones;  ///< One to each bone of a skinned mesh.
    std::optional<Material> material;   ///< Takes the place of all the mesh's own materials.
    Color color;                        ///< Multiplies the materials' colours.
    float dirt = 0;                     ///< 0..1, how far the blotches of dirt have spread.

private:
    /// Appends the bones' poses to the list, and gives the box round the skin.
    Bounds PoseBones(DrawList& list) const;
};

}  // namespace qh
