#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/core/input/IBlocker.h"

namespace qh {

class FPSCharacterController;
class SwipeLook;

/// Turns the player's view for her. One turn runs at a time, and each ends: when it arrives, is replaced or loses its
/// target, and also when the view stops moving short of it. The controls are then hers again.
class ViewFocus : public Referable, public IBlocker {
public:
    /// How a turn by the look axes goes.
    struct Manner {
        float maxSpeed = 3;       ///< In units of the look axes.
        float tolerance = 0.07F;  ///< Metres by which the line of sight may miss the target.
        bool levelsView = true;   ///< Unless it follows the target vertically.
        bool blocksWalking = true;
    };

    /// `host` runs the turns.
    explicit ViewFocus(Component& host) : owner(host) {}

    bool IsBlocked() const override { return blocked; }
    bool IsTurning() const { return static_cast<bool>(turn); }

    /// Turns by the look axes; with `yaxis` also up and down.
    void Steer(Ref<Transform> target, bool yaxis, Manner manner);
    /// Turns to the right until another turn takes over, or once round.
    void Sweep(Manner manner);
    /// Turns through the walker's look target. `onArrival` is called only if the view gets there.
    void LookAt(Ref<Transform> target, Vec3 shift, Callback<> onArrival);
    void OnLookAtTarget();

private:
    /// Ends the running turn and takes the view over. False in a scene without a player.
    bool Begin();
    void Block(Manner manner);
    void End();
    void WriteAxes(Vec2 speed) const;
    /// Whether the view has been still for a while.
    bool Stalled();
    Routine Steering(Ref<Transform> target, bool yaxis, Manner manner);
    Routine Sweeping(float speed);
    Routine Looking();

    Component& owner;
    Ref<SwipeLook> looker;
    Ref<FPSCharacterController> controller;
    RoutineHandle turn;
    Vec3 restingForward{0};
    double movedAt = 0;  ///< In game time.
    Callback<> onFocus;
    bool blocked = false;
};

}  // namespace qh
