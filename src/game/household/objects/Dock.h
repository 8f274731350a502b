#pragma once

#include "engine/scene/Component.h"

namespace qh {

class FPSCharacterController;
class PlayerController;

/// A tap or a pot that draws the mother to her place in front of it and holds her hand out for a moment.
/// The joystick frees her at any time.
class Dock : public Component {
public:
    static void Describe(Description<Dock>& dock);

    void Frame() override;

    /// Lets her go.
    void AllowMovement();
    bool IsDocked() const { return static_cast<bool>(player); }

    Ref<Transform> targetPos;  ///< Where she stands, and the way she faces.
    float camRot = 0;          ///< Degrees that she looks down.

protected:
    void DockPlayer();
    /// She has arrived: starts her hand clips and gives the seconds for which she stays.
    virtual float ReachOut(const PlayerController& hands) const = 0;

private:
    bool WalksAway();
    void DrawIn() const;
    bool HasArrived() const;

    Ref<FPSCharacterController> player;
    bool playing = false;
    float timer = 0;  ///< Seconds for which the joystick has been pushed.
};

}  // namespace qh
