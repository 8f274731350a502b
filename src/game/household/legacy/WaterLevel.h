#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Eases a water surface up and down.
class WaterLevel : public Component {
public:
    static void Describe(Description<WaterLevel>& level);

    void Frame() override;

    void Up() { Set(highMax); }
    void Down() { Set(highMin); }
    /// `value` is a local height.
    void Set(float value);

    Ref<Transform> water;
    float speed = 1;  ///< Per second.
    float highMin = 0;
    float highMax = 1;

private:
    bool changeHigh = false;
    Vec3 targetPos{0};
};

}  // namespace qh
