/*
 * Finds scene objects by group name with a linear, exact comparison, and switches them or hands
 * them out. The static functions do the work on any list, and the members pass in the component's
 * own `groups`. Names need not be unique: switching reaches every match, while a lookup stops at
 * the first.
 */
#include "game/core/scene/Groups.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Groups);

void Groups::ObjectGroup::Describe(Description<ObjectGroup>& group) {
    group.Field("name", &ObjectGroup::name).Field("objects", &ObjectGroup::objects);
}

void Groups::ObjectGroup::Paste() {
    if (const auto& copied = copiedGroup()) {
        name = copied->name;
        objects = copied->objects;
    }
}

void Groups::Describe(Description<Groups>& described) {
    described.Field("groups", &Groups::groups);
}

std::optional<Groups::ObjectGroup>& Groups::copiedGroup() {
    return RunLocal<std::optional<ObjectGroup>>();
}

void Groups::Init() {
    MonoSingleton::Init();
    for (size_t i = 0; i < groups.size(); ++i) {
        // The callback keeps the index and not a reference, which would dangle once the vector
        // reallocated.
        groups[i].copypaster.onPaste = {this, [this, i] { groups.at(i).Paste(); }};
    }
}

void Groups::SetStateIn(const std::vector<ObjectGroup>& list, std::string_view group, bool state) {
    for (const ObjectGroup& each : list) {
        if (each.name != group) {
            continue;
        }
        for (const Ref<SceneObject>& object : each.objects) {
            if (object) {
                object->SetActive(state);
            }
        }
    }
}

// The pointer leads into `list` itself, so it holds only until that list changes.
const std::vector<Ref<SceneObject>>* Groups::FindIn(const std::vector<ObjectGroup>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &ObjectGroup::name);
    return found != list.end() ? &found->objects : nullptr;
}

Ref<SceneObject> Groups::FirstOf(std::string_view name) const {
    const auto* objects = GetGroup(name);
    return objects != nullptr && !objects->empty() ? objects->front() : nullptr;
}

}  // namespace qh
