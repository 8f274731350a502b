#pragma once

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/DataNode.h"
#include "engine/data/Links.h"

namespace qh {

struct ComponentType;

/// Builds objects from scene files. All objects are made first; the fields follow, so that links can point anywhere.
/// What was built is destroyed again unless `Finish` succeeds.
class SceneLoader {
public:
    SceneLoader() = default;
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// Makes a dormant root from `definition`, which must outlive the loader.
    SceneObject& AddRoot(const DataNode& definition);
    /// Reads every field. The roots stay dormant.
    std::vector<Ref<SceneObject>> Finish();

private:
    /// Some fields for a component. Later entries override earlier ones.
    struct Settings {
        Component* component;
        const DataNode* fields;
    };

    void Apply(const DataNode& definition, SceneObject& object);
    void ApplyTemplate(const DataNode& name, SceneObject& object);
    void ApplyModel(const DataNode& name, SceneObject& object);
    void ApplyComponent(const DataNode& entry, SceneObject& object);
    void ReadFields();

    std::vector<Ref<SceneObject>> roots;
    std::vector<Settings> settings;
    LinkIndex index;
    int templateDepth = 0;
    int objectCount = 0;
};

/// The dormant roots of a whole scene file.
std::vector<Ref<SceneObject>> BuildScene(const DataNode& scene);

/// Fails at `node` when no component has that name.
const ComponentType& ComponentTypeAt(const DataNode& node, std::string_view name);

}  // namespace qh
