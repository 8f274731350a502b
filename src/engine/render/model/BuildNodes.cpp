/*
 * Turns a model's flat node list into a tree of scene objects in two passes: the first creates and
 * poses the objects, the second hangs meshes and their bones on them.
 */
#include "engine/render/model/BuildNodes.h"

#include "engine/render/MeshVisual.h"

namespace qh {

std::vector<Ref<SceneObject>> BuildNodes(const Model& model, SceneObject& parent) {
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes) {
        // A parent's index is lower than its child's, so the parent's object already exists here.
        const Ref<SceneObject> above = node.parent == ModelNode::kNoParent ? Ref(parent) : objects[node.parent];
        Transform& transform = objects.emplace_back(SceneObject::Create(node.name, above))->GetTransform();
        transform.SetLocalPose(node.position, node.rotation);
        transform.SetLocalScale(node.scale);
    }
    // A bone may come later in the list than the mesh it moves, so this waits until all objects
    // exist.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const ModelNode& node = model.nodes[index];
        if (!node.mesh) {
            continue;
        }
        MeshVisual& visual = *objects[index]->Add<MeshVisual>();
        visual.mesh = node.mesh;
        for (const int bone : node.bones) {
            visual.bones.emplace_back(objects[bone]->GetTransform());
        }
    }
    return objects;
}

}  // namespace qh
