#pragma once

#include "engine/render/model/Model.h"
#include "engine/scene/SceneObject.h"

namespace qh {

/// Makes an object below `parent` for each node, with a `MeshVisual` where it has a mesh. They come in the model's
/// order. The nodes' extras are left to the caller.
std::vector<Ref<SceneObject>> BuildNodes(const Model& model, SceneObject& parent);

}  // namespace qh
