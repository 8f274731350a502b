/*
 * Registers components, answers searches over them and runs their steps. `Enlist` files a
 * component under its type with a rising serial number, which searches use as its age. Once
 * queued, it waits until `RunFirstFrames` hands it to `Start`, which enters it in the lists that
 * `Run` walks. `Run` drains that queue first, so newly started components take part in the same
 * step.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace qh {
namespace {

constexpr std::array kRepeating{Step::PhysicsStep, Step::Frame, Step::AfterFrame};
// `Run` picks the method by the numeric value of the step, so the order here must match the values
// of `Step`.
constexpr std::array kRepeatingMethods{&Component::PhysicsStep, &Component::Frame, &Component::AfterFrame};

bool CanBeFound(const Component& component, Hidden hidden) {
    const SceneObject& object = component.Object();
    return !component.IsEnding() && (hidden == Hidden::Include ? !object.IsDormant() : object.IsActive());
}

}  // namespace

SceneObject& World::CreateDormant(std::string name) {
    SceneObject& root = *SceneObject::Create(std::move(name));
    root.dormantSelf = true;
    // The root has no components yet, so turning it dormant after its creation runs no step.
    root.RefreshState();
    return root;
}

void World::Wake(const std::vector<Ref<SceneObject>>& dormantRoots) {
    TreeChanged();
    for (const Ref<SceneObject>& root : dormantRoots) {
        root->dormantSelf = false;
        root->keptAcrossLoads = false;
        root->InheritFlags();
    }
    // A second pass, because notifying runs component steps, and these must find the flags of all
    // the roots settled.
    for (const Ref<SceneObject>& root : dormantRoots) {
        root->NotifyComponents();
    }
}

Ref<Component> World::FindFirst(Filter isOfClass) const {
    Component* oldest = nullptr;
    for (const auto& components : componentsByType) {
        // Each list holds one type, so its front answers for the rest. `Enlist` appends with
        // rising serials, so the first match is the oldest of its type and only those need
        // comparing.
        if (components.empty() || !isOfClass(*components.front())) {
            continue;
        }
        const auto found = std::ranges::find_if(components, [](auto* each) { return CanBeFound(*each, Hidden::Skip); });
        if (found != components.end() && (oldest == nullptr || (*found)->link.serial < oldest->link.serial)) {
            oldest = *found;
        }
    }
    return oldest;
}

std::vector<Ref<Component>> World::FindAll(Filter isOfClass, Hidden hidden) const {
    std::vector<Ref<Component>> found;
    for (const auto& components : componentsByType) {
        if (!components.empty() && isOfClass(*components.front())) {
            std::ranges::copy_if(components, std::back_inserter(found),
                                 [hidden](auto* each) { return CanBeFound(*each, hidden); });
        }
    }
    std::ranges::sort(found, {}, [](const Ref<Component>& each) { return each->link.serial; });
    return found;
}

void World::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        // Taking the queue away lets a `FirstFrame` queue more components; they form the next
        // batch of the loop.
        auto batch = std::exchange(awaitingFirstFrame, {});
        // Sorting dereferences the entries, so those that have become null go first. The stable
        // sort keeps queue order among equal step orders.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& each) { return each->Type().stepOrder; });
        for (const Ref<Component>& component : batch) {
            // Cleared even if the component is not running now, so that it can be queued again
            // later.
            component->life.firstFrameQueued = false;
            if (component->IsRunning()) {
                Start(*component);
            }
        }
    }
}

void World::Run(Step step) {
    RunFirstFrames();
    // The list only changes in `Start` and `Sweep`, which no step can reach.
    const auto method = kRepeatingMethods.at(static_cast<size_t>(step));
    for (Component* component : componentsByStep.at(static_cast<size_t>(step))) {
        if (component->IsRunning()) {
            Guarded(*component, [component, method] { (component->*method)(); });
        }
    }
}

SceneObject& World::NewObject() {
    SceneObject& object = *objects.emplace_back(new SceneObject());
    object.storageIndex = objects.size() - 1;
    return object;
}

void World::Enlist(Component& component) {
    TreeChanged();
    component.link.serial = ++lastSerial;
    componentsByType.resize(ComponentType::All().size());
    componentsByType[component.Type().index].push_back(&component);
}

void World::QueueFirstFrame(Component& component) {
    // The flag keeps a component from being queued twice; one that has started is not queued
    // again.
    if (!component.life.started && !std::exchange(component.life.firstFrameQueued, true)) {
        awaitingFirstFrame.emplace_back(component);
    }
}

void World::Start(Component& component) {
    component.life.started = true;
    for (const Step step : kRepeating) {
        if (component.Type().Has(step)) {
            auto& list = componentsByStep.at(static_cast<size_t>(step));
            const auto orderOf = [](const Component* each) { return each->Type().stepOrder; };
            // Inserts behind equals, so they run in the order they started: a new 0 in 0, 5, 5
            // lands at index 1, a new 5 at the end.
            list.insert(std::ranges::upper_bound(list, orderOf(&component), {}, orderOf), &component);
        }
    }
    Guarded(component, [&component] { component.FirstFrame(); });
}

}  // namespace qh
