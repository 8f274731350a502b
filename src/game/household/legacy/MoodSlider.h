#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
class Slider;
struct Sprite;

/// A slider whose handle shows the face that fits its value.
class MoodSlider : public Component {
public:
    static void Describe(Description<MoodSlider>& mood);

    void Created() override;
    void PhysicsStep() override;

    /// Passes a changed `value` on to the slider.
    void Check();
    void Set() const;
    void ChangeID(int newID);

    std::vector<Asset<Sprite>> sprites;
    std::vector<float> values;  ///< The sprite of the highest threshold below the value shows.
    Ref<Slider> slider;
    Ref<Picture> image;
    float value = 0;
    int id = -1;  ///< While negative, the slider does not follow `value` by itself.

private:
    float oldValue = -1;
};

}  // namespace qh
