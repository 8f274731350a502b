#include "engine/data/Templates.h"

#include "engine/data/SceneLoader.h"

namespace qh {
namespace {

struct LoadedTemplates {
    std::unordered_map<std::string, Ref<SceneObject>> byName;
};

}  // namespace

Ref<SceneObject> LoadTemplate(const std::string& name) {
    Ref<SceneObject>& root = RunLocal<LoadedTemplates>().byName[name];
    if (!root || root->IsEnding()) {
        SceneLoader loader;
        // Known before its fields are read, so that templates may link to each other.
        root = loader.AddRoot(*LoadAsset<DataNode>(name));
        root->KeepAcrossLoads();
        loader.Finish();
    }
    return root;
}

}  // namespace qh
