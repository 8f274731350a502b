#pragma once

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"
#include "game/household/needs/MarkerPool.h"
#include "game/interface/hud/DrawnOnScreen.h"

namespace qh {

class Camera;
class Label;
class Picture;
class Rect;

/// An icon on the screen that stays over a scene object, and points to it from the edge while it is out of view.
class WorldToCanvas : public Component {
public:
    static constexpr int kStepOrder = StepOrder::kMarkers;

    static void Describe(Description<WorldToCanvas>& marker);

    void FirstFrame() override;
    void Frame() override;
    void AfterFrame() override;

    /// The frames that it already has go on undisturbed.
    void SetSprites(const MarkerSprites& frames);
    /// Lets go of the target and starts the hide animation, which ends in `Hided`.
    void Hide();
    void Hided();

    Ref<Transform> target;  ///< Empty while the marker is free.
    Vec3 shift{0};          ///< From the target's origin.
    Ref<Picture> image;
    MarkerSprites sprites;
    Ref<Camera> cam;
    Ref<Rect> rt;
    bool stickToEdge = true;  ///< Otherwise it leaves the screen with its target.
    float addRotation = 90;   ///< Degrees, while it is over its target.
    Ref<Transform> player;    ///< When set, the marker shrinks with the distance from it.
    bool hiding = false;
    Ref<Label> lblInfo;  ///< For tuning: shows where the target is projected.
    Ref<Rect> pin;       ///< What is drawn; it keeps clear of the HUD.

private:
    void Place();
    /// In pixels: the pin points at the top of its target as drawn, which it would hide if it stood lower, and which
    /// reads as marked only if the pin stands on it.
    Vec2 TopOfWhatItMarks(Vec3 anchor, float gap);
    Vec2 ClearOfHud(Vec2 position, Vec2 canvasScale) const;

    float timer = 0;  ///< Seconds since the icon last changed.
    size_t spriteInd = 0;
    DrawnOnScreen targetOnScreen;
};

}  // namespace qh
