#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace qh {

/// Pairs each object, transform and component of a copied tree with its copy.
class CopyMap {
public:
    void Add(const Referable& original, Referable& copy) { copies.emplace(&original, &copy); }

    /// A link into the copied tree now points into the copy; any other stays as it is.
    template <class T>
    Ref<T> Follow(const Ref<T>& link) const {
        const auto found = copies.find(link.GetHandle().Target());
        return found != copies.end() ? Ref(found->second).template As<T>() : link;
    }

private:
    std::unordered_map<const Referable*, Referable*> copies;
};

/// A deep copy in the scene, with the current values of all described fields. Under a parent it has the original's
/// local pose; without one, the original's world pose.
Ref<SceneObject> Copy(const SceneObject& original, Ref<SceneObject> parent = nullptr);
/// A copy without a parent that is at the given pose before its first step runs.
Ref<SceneObject> Copy(const SceneObject& original, Vec3 position, Quat rotation);
/// A copy that is a template itself, and lasts until it is destroyed or the scene ends.
Ref<SceneObject> CopyAsTemplate(const SceneObject& original);
/// The same, with only the components that pass `keeps`.
Ref<SceneObject> CopyAsTemplate(const SceneObject& original, bool (*keeps)(const Component&));

/// The component of `copy` that stands for `original`.
Ref<Component> Counterpart(const Component& original, const SceneObject& copy);

/// Copies the component's whole object and gives the component's copy.
template <std::derived_from<Component> T>
Ref<T> Copy(Ref<T> original, Ref<SceneObject> parent = nullptr) {
    return Counterpart(*original, *Copy(original->Object(), parent)).template As<T>();
}

}  // namespace qh
