#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct SceneLoad;

/// Hides a scene switch for at least a second of real time.
class LoadingScreen {
public:
    static void Describe(Description<LoadingScreen>& screen);

    /// Holds the load's activation back until the screen has been seen.
    void Cover(std::shared_ptr<SceneLoad> load);
    void Advance();
    bool IsLoading() const { return loadingProgress != nullptr; }

    Ref<SceneObject> loadingMenu;
    Ref<Picture> loadingBar;

private:
    std::shared_ptr<SceneLoad> loadingProgress;
    float loadingTimer = 0;  ///< Real seconds.
};

}  // namespace qh
