#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/CallbackList.h"

namespace qh {

class SceneObject;

/// A scene on its way in.
struct SceneLoad {
    static constexpr float kBuilt = 0.9F;

    float progress = 0;           ///< Stays at `kBuilt` while activation is held; 1 once the scene runs.
    bool allowActivation = true;  ///< While false, the old scene goes on.
};

/// Switches between the scenes that `scenes/index.yaml` lists. A switch takes place between two frames.
class Scenes {
public:
    static Scenes& Current();

    /// Replaces a load that is still under way. Throws for a scene that is not listed.
    std::shared_ptr<SceneLoad> Load(int buildIndex);
    std::shared_ptr<SceneLoad> Load(std::string_view name);

    /// -1 before the first scene.
    int ActiveIndex() const { return activeIndex; }
    std::string_view ActiveName() const;
    bool IsLoading() const { return pending != nullptr; }

    /// Takes a pending load one stage further. Throws `LoadError` for broken content.
    void Advance();

    /// Raised after every `Created` of a new scene and before any of its `FirstFrame`s.
    CallbackList<> onLoaded;

private:
    void Activate();

    int activeIndex = -1;
    int pendingIndex = -1;
    std::shared_ptr<SceneLoad> pending;
    std::vector<Ref<SceneObject>> pendingRoots;
};

}  // namespace qh
