#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct SoundClip;

/// A door, drawer or panel that opens by itself as the player comes near, and closes when she has left. It is heard
/// through the audio source of its object, which gets one if it has none.
class Door : public Component {
public:
    /// A swipe goes along an axis of the world; a hinge turns about one of the door's own.
    enum class DoorType {
        SwipeUP,
        SwipeDown,
        SwipeLeft,
        SwipeRight,
        SwipeFront,
        SwipeBack,
        HingeUp,
        HingeDown,
        HingeLeft,
        HingeRight,
        HingeFront,
        HingeBack,
        MoveToWaypoint,
    };

    /// Only a hinge swings back, settles and bounces.
    enum class State { Closed, Opening, SwingingBack, SettlingOpen, Open, Closing, Bouncing, SettlingClosed };

    static void Describe(Description<Door>& door);

    void FirstFrame() override;
    void Frame() override;

    /// With `openNow`, has it open wherever the player is.
    void WaitForTrigger();

    Ref<SceneObject> player;
    DoorType type = DoorType::SwipeUP;
    Ref<SceneObject> waypoint;
    Ref<SceneObject> activateTarget;  ///< Her distance is measured from it, or else from the door.
    bool distanceTrigger = true;
    bool openNow = false;
    bool showOpenRange = false;  ///< Drawn with debug lines, as is the waypoint then.
    bool showCloseRange = false;
    float openRange = 0;                       ///< Metres.
    float closeRange = 0;                      ///< Metres; with 0 or less it stays open.
    float swipeDistance = 0;                   ///< Metres. A swipe stops one metre short of it.
    float movementSpeed = 20;                  ///< Metres or degrees per second.
    float HingeDistance = 90;                  ///< Degrees.
    float swayBuffer = 2.4F;                   ///< Degrees of overshoot.
    std::vector<Asset<SoundClip>> openSounds;  ///< One of them becomes this door's sound.
    State state = State::Closed;

private:
    bool IsHinge() const { return type >= DoorType::HingeUp && type <= DoorType::HingeBack; }
    Vec3 Axis() const;
    Vec3 ReferencePoint() const;
    float PlayerDistance() const;
    void DrawRanges() const;
    void SetOff(State next);
    void MoveOpen();
    void SwingOpen(float angleBefore);
    void SwingShut(float angleBefore);
    /// The step of one state of a hinge. `pace` is a share of `movementSpeed`, negative for the closing way.
    void Swing(State during, float pace, bool done, State next);
    /// Returns whether it has arrived.
    bool MoveTo(Vec3 goal) const;

    Asset<SoundClip> openAudio;
    Vec3 s_Distance{0};  ///< Where a swipe is heading as it opens.
    Vec3 originalPosition{0};
    Quat originalRotation = kNoRotation;
    float angle = 0;  ///< Degrees that the hinge stands open.
};

constexpr auto EnumNames(Door::DoorType /*tag*/) {
    return std::to_array<std::string_view>({"SwipeUP", "SwipeDown", "SwipeLeft", "SwipeRight", "SwipeFront",
                                            "SwipeBack", "HingeUp", "HingeDown", "HingeLeft", "HingeRight",
                                            "HingeFront", "HingeBack", "MoveToWaypoint"});
}

}  // namespace qh
