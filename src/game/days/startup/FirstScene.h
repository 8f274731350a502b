#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct SceneLoad;

/// The boot scene: starts localisation and the play statistics, and shows a bar while the next scene loads.
class FirstScene : public Component {
public:
    static void Describe(Description<FirstScene>& scene);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;

    Ref<Picture> progress;
    float time = 1;  ///< Seconds for which the bar shows at least.

private:
    std::shared_ptr<SceneLoad> load;
    float timer = 0;  ///< Seconds.
};

}  // namespace qh
