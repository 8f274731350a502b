#pragma once

#include "engine/input/Input.h"
#include "game/core/input/IBlocker.h"
#include "game/core/input/TwoAxisControl.h"

namespace qh {

class Label;

/// Follows one finger that begins in its zone and writes its movement to the look axes. It reads the touches itself,
/// so the zone needs no pointer steps; a finger on a button or a panel is kept from the view by the blockers.
class SwipeLook : public TwoAxisControl {
public:
    static void Describe(Description<SwipeLook>& look);

    void FirstFrame() override;
    void Frame() override;
    void Disabled() override;

    /// Three ways to drive it without a finger, from a scene's callback lists.
    void PressAt(Vec2 coord);
    void OnDrag(Vec2 delta);
    void ReleaseAt(Vec2 coord);

    bool PointerOverUI() const { return useBlockers && AnyBlocked(blockers); }
    bool IsPointInZone(Vec2 point) const { return IsInside(*zone, point); }

    Ref<Rect> zone;
    std::vector<Ref<SceneObject>> blockersObjects;
    /// While one is blocked nothing is written, so that whoever blocks can steer the view through the same axes.
    std::vector<Ref<IBlocker>> blockers;
    bool useBlockers = false;
    bool waitingTouches = true;
    bool moving = false;
    Ref<Label> lblInfo;  ///< Optional; shows a trace of the tracking.

private:
    void PickTouch();
    void FollowTouch();
    void Release();
    void ShowTrace() const;

    Touch touch;
    Vec2 prevPos;
    std::string addInfo;
};

}  // namespace qh
