#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace qh {

class Component;
struct ComponentType;

/// Whether a search also looks at hidden objects.
enum class Hidden { Skip, Include };

/// A named place in the scene tree that carries components. The `World` owns it.
class SceneObject final : public Referable {
public:
    /// A new, active and empty object at its parent's origin.
    static Ref<SceneObject> Create(std::string objectName, Ref<SceneObject> under = nullptr);
    ~SceneObject() override;

    Transform& GetTransform() const { return transform; }
    /// The names from the root down, for messages.
    std::string Path() const;

    /// Whether the object and all above it are shown. A template is never active.
    bool IsActive() const { return active; }
    /// The object's own switch, whatever its parents say.
    bool IsSwitchedOn() const { return switchedOn; }
    void SetActive(bool value);
    /// Whether it will be destroyed at the end of this frame.
    bool IsEnding() const { return ending; }
    /// Whether it belongs to a template or to a scene that has not been activated yet.
    bool IsDormant() const { return dormant; }
    /// Makes it a root that survives scene loads.
    void KeepAcrossLoads();

    Ref<SceneObject> Parent() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    /// Moves it among its siblings; an index past the end means last.
    void MoveAmongSiblings(size_t index);
    /// Whether it is `ancestor` or hangs below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The shallowest object of that name below this one, hidden or not.
    Ref<SceneObject> Find(std::string_view wanted) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// On an active object, the new component's `Created` and `Enabled` run at once.
    Component& Add(const ComponentType& type);

    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(typeid(T)));
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return {AsReferable(*component), *match};
            }
        }
        return nullptr;
    }

    /// Appends every `T` of this object to `found`.
    template <class T>
    void GetAll(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(AsReferable(*component), *match);
            }
        }
    }

    /// Looks at this object first, then upwards.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Looks at this object first, then depth first below it.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (hidden == Hidden::Include || children[i]->switchedOn) {
                found = children[i]->GetInChildren<T>(hidden);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> found;
        ForEachWithin(hidden, [&found](const SceneObject& object) { object.GetAll(found); });
        return found;
    }

    /// Visits this object and all below it, depth first. `visit` must not change the tree.
    template <class Visit>
    void ForEachWithin(Hidden hidden, const Visit& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const Ref<SceneObject>& child : children) {
            if (hidden == Hidden::Include || child->switchedOn) {
                child->ForEachWithin(hidden, visit);
            }
        }
    }

    std::string name;
    std::string tag;
    std::string layer = "Default";  ///< Decides what its colliders meet; read when they are enabled.

private:
    friend class World;

    SceneObject();
    static const Referable& AsReferable(const Component& component);
    Component& Add(const std::type_info& type);
    std::vector<Ref<SceneObject>>& Siblings() const;
    /// Brings the inherited flags up to date here and below, and only then tells the components.
    void RefreshState();
    void InheritFlags();
    void NotifyComponents();

    mutable Transform transform{*this};
    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    size_t storageIndex = 0;
    bool switchedOn = true;
    bool dormantSelf = false;
    bool endingSelf = false;
    bool active = false;
    bool dormant = false;
    bool ending = false;
    bool notificationDue = false;
    bool keptAcrossLoads = false;
};

}  // namespace qh
