/*
 * Makes deep copies of object trees in two passes: the first builds objects and components and
 * pairs them with their originals, the second copies the described fields and follows links
 * through those pairs. CopyAsTemplate stops there and leaves the copy dormant. Both Copy functions
 * for objects start from such a dormant copy, place it and only then wake it.
 */
#include "engine/data/Copy.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace qh {
namespace {

/// Makes the whole tree first, so that links can then be followed in any direction.
class TreeCopier {
public:
    TreeCopier() = default;
    explicit TreeCopier(World::Filter filter) : keeps(filter) {}

    SceneObject& CopyDormant(const SceneObject& original) {
        SceneObject& copy = World::Current().CreateDormant(original.name);
        CopyStructure(original, copy);
        // Needs the finished map: a component at the root may link to an object deep in the tree,
        // and without its pair that link would still lead into the original.
        for (const auto& [from, to] : components) {
            // The fields receive a void* and cast it back to Referable first, so it has to be made
            // from exactly that type.
            from->Type().members.CopyFields(static_cast<Referable*>(from), static_cast<Referable*>(to), copies);
        }
        return copy;
    }

private:
    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        const Transform& pose = original.GetTransform();
        copies.Add(original, copy);
        copies.Add(pose, copy.GetTransform());
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.SetActive(original.IsSwitchedOn());
        copy.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation());
        copy.GetTransform().SetLocalScale(pose.LocalScale());
        for (const auto& component : original.Components()) {
            // A component left out here gets no pair, so links to it from within the copy keep
            // leading to the original's component.
            if (keeps != nullptr && !keeps(*component)) {
                continue;
            }
            Component& added = copy.Add(component->Type());
            added.SetEnabled(component->IsEnabled());
            copies.Add(*component, added);
            components.emplace_back(component.get(), &added);
        }
        for (const Ref<SceneObject>& child : original.Children()) {
            CopyStructure(*child, *SceneObject::Create(child->name, copy));
        }
    }

    World::Filter keeps = nullptr;
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

Ref<SceneObject> Copy(const SceneObject& original, Ref<SceneObject> parent) {
    if (!parent) {
        return Copy(original, original.GetTransform().Position(), original.GetTransform().Rotation());
    }
    const Ref<SceneObject> copy = CopyAsTemplate(original);
    copy->SetParent(parent, Keep::LocalPose);
    World::Current().Wake({copy});
    return copy;
}

Ref<SceneObject> Copy(const SceneObject& original, Vec3 position, Quat rotation) {
    const Ref<SceneObject> copy = CopyAsTemplate(original);
    copy->GetTransform().SetPose(position, rotation);
    // The copy took over the local scale but has no parent, so what the original gets from its
    // parents is put back: a local scale of 1 under a parent of scale 2 becomes 2.
    copy->GetTransform().SetWorldScale(original.GetTransform().WorldScale());
    World::Current().Wake({copy});
    return copy;
}

Ref<SceneObject> CopyAsTemplate(const SceneObject& original) {
    return TreeCopier().CopyDormant(original);
}

Ref<SceneObject> CopyAsTemplate(const SceneObject& original, bool (*keeps)(const Component&)) {
    return TreeCopier(keeps).CopyDormant(original);
}

// Goes by position, as CopyStructure adds the components in the original's order. A copy made with
// a `keeps` filter can have them at other positions. `original` must be in its object's list,
// since that alone ends the search.
Ref<Component> Counterpart(const Component& original, const SceneObject& copy) {
    size_t index = 0;
    while (original.Object().Components()[index].get() != &original) {
        ++index;
    }
    return *copy.Components().at(index);
}

}  // namespace qh
