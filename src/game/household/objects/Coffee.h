#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace qh {

class MeshVisual;
class ParticleEmitter;

/// The liquid in a cup. Its surface follows the level, and it runs out over the rim when the cup is tilted too far.
class Coffee : public Component {
public:
    static void Describe(Description<Coffee>& coffee);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;
    void Destroyed() override;

    /// Colours the surface and the stream as coffee or as water.
    void SetState(bool coffee);
    bool IsPouring() const;

    float minPos = 0;       ///< The surface's local height when it is empty.
    float maxPos = 0.26F;   ///< And when it is full.
    Curve radiusOverLevel;  ///< Scales the surface.
    Curve maxAngCurve;      ///< Degrees of tilt that keep it in, by level.
    float level = 0;        ///< 0..1.
    Vec3 scale{1};
    Ref<Transform> cup;
    Ref<ParticleEmitter> particles;  ///< The stream.
    Color coffeeColor;
    Color waterColor;
    bool isItCoffee = false;  ///< Written through `SetState`.

private:
    void Spill();

    float timer = 0;          ///< Seconds for which the stream still runs.
    Ref<SceneObject> target;  ///< The point of the rim that it runs over.
    Ref<MeshVisual> rend;
};

}  // namespace qh
