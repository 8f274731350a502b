#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RunLocal.h"

namespace qh {

/// Owns every scene object of the run, and takes their components through the steps.
class World {
public:
    static World& Current() { return RunLocal<World>(); }

    /// A root that runs no steps and that no search finds, until `Wake`. Scenes, templates and copies are built so.
    SceneObject& CreateDormant(std::string name);
    /// Lets dormant roots join the scene. All of them can be found before the first `Created` runs.
    void Wake(const std::vector<Ref<SceneObject>>& dormantRoots);

    const std::vector<Ref<SceneObject>>& Roots() const { return roots; }
    /// Changes whenever an object is made, shown, hidden, moved in the tree, given a component or destroyed.
    uint64_t TreeVersion() const { return treeVersion; }
    /// True while a scene or the run is being taken down.
    bool IsTearingDown() const { return tearingDown; }

    using Filter = bool (*)(const Component&);
    /// The oldest component on an active object whose class passes `isOfClass`.
    Ref<Component> FindFirst(Filter isOfClass) const;
    /// All of them, oldest first.
    std::vector<Ref<Component>> FindAll(Filter isOfClass, Hidden hidden) const;

    void RunFirstFrames();
    /// `step` is `PhysicsStep`, `Frame` or `AfterFrame`.
    void Run(Step step);
    /// Carries out the destructions that were asked for.
    void Sweep();
    /// Destroys all that is not kept across loads.
    void UnloadScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(Ref<SceneObject> object);
    friend void Destroy(Ref<Component> component);

    static constexpr size_t kRepeatingSteps = 3;

    SceneObject& NewObject();
    void TreeChanged() { ++treeVersion; }
    void Enlist(Component& component);
    void QueueFirstFrame(Component& component);
    void Start(Component& component);
    void MarkEnding(SceneObject& object);
    void MarkEnding(Component& component);
    void TearDown(bool keptObjectsToo);
    std::vector<Ref<Component>> ComponentsToFinish() const;
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Ref<SceneObject>> roots;
    std::vector<std::vector<Component*>> componentsByType;
    std::array<std::vector<Component*>, kRepeatingSteps> componentsByStep;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> endingObjects;
    std::vector<Ref<Component>> endingComponents;
    uint64_t lastSerial = 0;
    uint64_t treeVersion = 0;
    bool tearingDown = false;
};

template <class T>
bool IsOfClass(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

/// The oldest `T` on an active object of the scene.
template <class T>
Ref<T> FindFirst() {
    return World::Current().FindFirst(&IsOfClass<T>).template As<T>();
}

/// Every `T` of the scene, oldest first. Templates are never found.
template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : World::Current().FindAll(&IsOfClass<T>, hidden)) {
        found.push_back(component.As<T>());
    }
    return found;
}

}  // namespace qh
