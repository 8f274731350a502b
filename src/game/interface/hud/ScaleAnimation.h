#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Lets its object breathe for as long as it is enabled, also while the game is paused.
class ScaleAnimation : public Component {
public:
    static void Describe(Description<ScaleAnimation>& animation);

    void FirstFrame() override;
    void Frame() override;
    void Disabled() override;

    /// Gives the object its size back and removes the component.
    void Delete();

    float scale = 1.1F;  ///< The factor at the top of a breath.

private:
    void RestoreScale();

    float s = 1;
    float targetScale = 1;
    std::optional<Vec3> originalScale;
};

}  // namespace qh
