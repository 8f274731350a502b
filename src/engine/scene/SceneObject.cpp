/*
 * Builds and rearranges the scene tree and carries state changes down it. A new switch setting,
 * parent or dormant mark goes through `RefreshState`, which first recomputes the inherited flags
 * of the whole subtree and only then notifies components, so the steps that run see flags that
 * already agree. An object's parent, its entry in the sibling list and its transform's parent
 * pointer have to change together.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace qh {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string objectName, Ref<SceneObject> under) {
    SceneObject& object = World::Current().NewObject();
    object.name = std::move(objectName);
    object.parent = under;
    object.transform.parent = under ? &under->transform : nullptr;
    object.Siblings().emplace_back(object);
    // `active` starts out false, so this call is what turns the object on, provided its parent is
    // active.
    object.RefreshState();
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (switchedOn != value) {
        switchedOn = value;
        RefreshState();
    }
}

void SceneObject::KeepAcrossLoads() {
    SetParent(nullptr);
    keptAcrossLoads = true;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent == parent) {
        return;
    }
    if (newParent && newParent->IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot hang below itself");
    }
    // A copy, taken before the links change: afterwards the cached pose goes stale and is worked
    // out from the new parent.
    const Transform::Pose before = transform.World();
    // `Siblings` follows `parent`, so the object must leave the old list before `parent` is
    // assigned and join the new one after it.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().emplace_back(this);
    transform.parent = parent ? &parent->transform : nullptr;
    transform.Changed();
    if (keep == Keep::WorldPose) {
        transform.SetPose(before.position, before.rotation);
        transform.SetWorldScale(before.scale);
    }
    RefreshState();
    ForEachWithin(Hidden::Include, [](const SceneObject& moved) {
        Send(moved, Step::Reparented, [](Component& component) { component.Reparented(); });
    });
}

void SceneObject::MoveAmongSiblings(size_t index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and gives
    // B, C, A.
    siblings.emplace(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
    World::Current().TreeChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view wanted) const {
    for (const Ref<SceneObject>& child : children) {
        if (child->name == wanted) {
            return child;
        }
    }
    // No direct child matches, so each child's best find competes. Depth is counted up to the
    // root, which adds the same amount to every candidate, and a tie goes to the earlier child.
    Ref<SceneObject> best;
    int bestDepth = 0;
    for (const Ref<SceneObject>& child : children) {
        const Ref<SceneObject> found = child->Find(wanted);
        int depth = 0;
        for (Ref<SceneObject> above = found; above; above = above->parent) {
            ++depth;
        }
        if (found && (!best || depth < bestDepth)) {
            best = found;
            bestDepth = depth;
        }
    }
    return best;
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.Attach(*this, type);
    World::Current().Enlist(component);
    // Comes after `Enlist`, so the component is already registered with the world when its first
    // steps run.
    component.RefreshState();
    return component;
}

Component& SceneObject::Add(const std::type_info& type) {
    return Add(ComponentType::Of(type));
}

// Defined here because the header only declares `Component`, and the conversion to its base needs
// the full class.
const Referable& SceneObject::AsReferable(const Component& component) {
    return component;
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

void SceneObject::RefreshState() {
    World::Current().TreeChanged();
    InheritFlags();
    NotifyComponents();
}

void SceneObject::InheritFlags() {
    const bool nowDormant = dormantSelf || (parent && parent->dormant);
    const bool nowEnding = endingSelf || (parent && parent->ending);
    const bool nowActive = switchedOn && !nowDormant && (!parent || parent->active);
    // Children inherit nothing but these three flags, so if none changed, the subtree below needs
    // no visit.
    if (nowActive == active && nowDormant == dormant && nowEnding == ending) {
        return;
    }
    active = nowActive;
    dormant = nowDormant;
    ending = nowEnding;
    notificationDue = true;
    for (const Ref<SceneObject>& child : children) {
        child->InheritFlags();
    }
}

void SceneObject::NotifyComponents() {
    // The flag is cleared before any step runs, so a change made by a step can set it again and be
    // notified in turn.
    if (!std::exchange(notificationDue, false)) {
        return;
    }
    // By index: the steps that run here may add components and move children.
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        components[i]->RefreshState();
    }
    size_t next = 0;
    while (next < children.size()) {
        const Ref<SceneObject> child = children[next];
        child->NotifyComponents();
        // If a step shifted the list, the walk restarts. When B leaves A, B, C during its own
        // turn, C slides into B's place; from 0, A returns at once because its flag is clear, and
        // C is still reached.
        const bool stillInPlace = next < children.size() && children[next] == child;
        next = stillInPlace ? next + 1 : 0;
    }
}

}  // namespace qh
