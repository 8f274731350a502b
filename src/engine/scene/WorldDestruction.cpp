/*
 * Takes objects and components out of the world in two stages. `MarkEnding` only flags and queues
 * them. `Sweep` then runs the last steps of what is queued, drops the ending components from the
 * lists and frees the objects with their subtrees. `TearDown` marks whole roots and sweeps until
 * none that should go is left.
 */
#include <algorithm>

#include "engine/scene/World.h"

namespace qh {

void World::MarkEnding(SceneObject& object) {
    // A second call finds the flag set and does nothing, so an object is queued once.
    if (!std::exchange(object.endingSelf, true)) {
        endingObjects.emplace_back(object);
        object.RefreshState();
    }
}

void World::MarkEnding(Component& component) {
    if (!std::exchange(component.life.ending, true)) {
        endingComponents.emplace_back(component);
        component.RefreshState();
    }
}

void World::Sweep() {
    if (endingObjects.empty() && endingComponents.empty()) {
        return;
    }
    // Nothing is freed until every last step has run, and those steps may destroy more.
    for (auto batch = ComponentsToFinish(); !batch.empty(); batch = ComponentsToFinish()) {
        for (const Ref<Component>& component : batch) {
            // A component can be in a batch twice, as when both it and its object were marked; the
            // exchange lets only the first go on.
            if (!component->IsEnding() || std::exchange(component->life.destroyed, true)) {
                continue;
            }
            component->RefreshState();
            if (component->life.created) {
                Guarded(*component, [&component] { component->Destroyed(); });
            }
        }
    }

    const auto isEnding = [](const auto& component) { return component->IsEnding(); };
    for (auto& list : componentsByType) {
        std::erase_if(list, isEnding);
    }
    for (auto& list : componentsByStep) {
        std::erase_if(list, isEnding);
    }
    // Components go before objects, because `Object()` is still needed here. One pass erases all
    // the ending components of that object.
    for (const Ref<Component>& component : std::exchange(endingComponents, {})) {
        if (component) {
            std::erase_if(component->Object().components, isEnding);
        }
    }
    for (const Ref<SceneObject>& object : std::exchange(endingObjects, {})) {
        if (object) {
            std::erase(object->Siblings(), object);
            Free(*object);
        }
    }
    TreeChanged();
}

void World::UnloadScene() {
    TearDown(false);
}

void World::DestroyEverything() {
    // Kept objects are still there while the others take their last steps.
    TearDown(false);
    TearDown(true);
}

void World::TearDown(bool keptObjectsToo) {
    const auto goes = [keptObjectsToo](const Ref<SceneObject>& root) {
        return keptObjectsToo || !root->keptAcrossLoads;
    };
    tearingDown = true;
    // A last step may leave a new root behind.
    while (std::ranges::any_of(roots, goes)) {
        for (const Ref<SceneObject>& root : std::vector(roots)) {
            if (goes(root)) {
                MarkEnding(*root);
            }
        }
        Sweep();
    }
    tearingDown = false;
}

std::vector<Ref<Component>> World::ComponentsToFinish() const {
    // A copy, because last steps may add to the queue while the batch is being walked.
    std::vector<Ref<Component>> found = endingComponents;
    for (const Ref<SceneObject>& object : endingObjects) {
        object->ForEachWithin(Hidden::Include, [&found](const SceneObject& within) {
            for (const auto& component : within.Components()) {
                found.emplace_back(*component);
            }
        });
    }
    std::erase_if(found, [](const Ref<Component>& component) { return component->life.destroyed; });
    return found;
}

void World::Free(SceneObject& object) {
    for (const Ref<SceneObject>& child : std::exchange(object.children, {})) {
        Free(*child);
    }
    // Read only now, since freeing the children may have moved this object. With five objects and
    // index 1, the last one moves from 4 to 1 and takes 1 as its index.
    const size_t index = object.storageIndex;
    std::swap(objects[index], objects.back());
    objects[index]->storageIndex = index;
    objects.pop_back();
}

}  // namespace qh
