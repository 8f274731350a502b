/*
 * Switches scenes in stages. Load only notes the wanted scene and drops an earlier pending one;
 * Advance then builds its dormant roots and, once activation is allowed, swaps them in. If it is
 * allowed from the start, one Advance does both.
 */
#include "engine/data/Scenes.h"

#include "engine/data/SceneLoader.h"
#include "engine/scene/World.h"

namespace qh {
namespace {

/// Scene names and their files, in build order.
const std::vector<DataNode>& SceneIndex() {
    return LoadAsset<DataNode>("scenes/index.yaml")->AsMap();
}

}  // namespace

Scenes& Scenes::Current() {
    return RunLocal<Scenes>();
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex) {
    // Checked first, so that a bad index leaves a pending load untouched.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= SceneIndex().size()) {
        throw LoadError("scenes/index.yaml: no scene has the index " + std::to_string(buildIndex));
    }
    for (const Ref<SceneObject>& root : std::exchange(pendingRoots, {})) {
        Destroy(root);
    }
    pendingIndex = buildIndex;
    pending = std::make_shared<SceneLoad>();
    return pending;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
    const DataNode& entry = LoadAsset<DataNode>("scenes/index.yaml")->At(name);
    // The entry's distance from the start of the list is its build index: the third entry gives 2.
    // Both calls must therefore see the same loaded node.
    return Load(static_cast<int>(&entry - SceneIndex().data()));
}

std::string_view Scenes::ActiveName() const {
    return activeIndex >= 0 ? std::string_view(SceneIndex()[activeIndex].Key()) : "";
}

void Scenes::Advance() {
    if (pending && pending->progress < SceneLoad::kBuilt) {
        const DataNode& entry = SceneIndex()[pendingIndex];
        const std::string& file = entry.AsText();
        pendingRoots = BuildScene(*AtNode(entry, [&file] { return LoadAsset<DataNode>(file); }));
        pending->progress = SceneLoad::kBuilt;
    }
    if (pending && pending->allowActivation) {
        Activate();
    }
}

void Scenes::Activate() {
    const auto roots = std::exchange(pendingRoots, {});
    // Cleared before Wake and onLoaded, so that a Load called from there stays pending.
    std::exchange(pending, nullptr)->progress = 1;
    for (const Ref<SceneObject>& root : roots) {
        // Must come before UnloadScene, which would otherwise take the new roots along with the
        // old scene.
        root->KeepAcrossLoads();
    }
    World::Current().UnloadScene();
    activeIndex = pendingIndex;
    World::Current().Wake(roots);
    onLoaded.Invoke();
}

}  // namespace qh
