#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Lets its object float to and fro about where it started.
class LevitateObject : public Component {
public:
    static void Describe(Description<LevitateObject>& levitate);

    void FirstFrame() override;
    void Frame() override;

    bool useLocal = true;
    float MovementSpeed = 0.5F;  ///< Radians per second.
    float MaxXAxisMovement = 0;
    float MaxYAxisMovement = 0;
    float MaxZAxisMovement = 0;

private:
    float StartXTransform = 0;
    float StartYTransform = 0;
    float StartZTransform = 0;
};

}  // namespace qh
