#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// A room's door, driven by its switches. It swings away from the player and may remember whether it is open.
class InteractableDoor : public Component {
public:
    static void Describe(Description<InteractableDoor>& door);

    void Created() override;
    void Frame() override;

    void Open();
    void Close();

    Vec3 closedPos{0};  ///< Local Euler degrees, like the two below.
    Vec3 openedPos{0};
    Vec3 openedPos2{0};  ///< Taken when she stands on the side that the closed door faces.
    bool closed = true;
    bool log = false;
    bool playSound = true;
    bool rememberState = true;

private:
    std::string StateKey() const { return "DoorState" + Object().name; }
    Vec3 AnglesAwayFromPlayer();
    void SetClosed(bool value);

    Vec3 targetPos{0};
    Vec3 currPos{0};
    Vec3 vector{0};  ///< From the door to her when it last opened; drawn while `log` is set.
};

}  // namespace qh
