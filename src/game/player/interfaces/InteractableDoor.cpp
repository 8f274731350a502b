/*
 * Swings a door between one closed and two opened poses. `Open` and `Close` only choose a target
 * and record the state; `Frame` then eases the rotation towards that target. `Created` restores
 * the remembered state before any of this.
 */
#include "game/player/interfaces/InteractableDoor.h"

#include "engine/data/Description.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/localization/Localizer.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

constexpr float kSwingRate = 5;      ///< Per second.
constexpr float kSoundStart = 0.3F;  ///< Seconds into the door clip.

}  // namespace

REGISTER_COMPONENT(InteractableDoor);

void InteractableDoor::Describe(Description<InteractableDoor>& door) {
    door.Field("closedPos", &InteractableDoor::closedPos)
        .Field("openedPos", &InteractableDoor::openedPos)
        .Field("openedPos2", &InteractableDoor::openedPos2)
        .Field("closed", &InteractableDoor::closed)
        .Field("log", &InteractableDoor::log)
        .Field("playSound", &InteractableDoor::playSound)
        .Field("rememberState", &InteractableDoor::rememberState)
        .Method("Open", &InteractableDoor::Open)
        .Method("Close", &InteractableDoor::Close);
}

void InteractableDoor::Created() {
    if (rememberState) {
        // The store holds 1 for open and 0 for closed, and the authored `closed` is passed in the
        // same coding. The key is built from the object's name, so doors of the same name share
        // one state.
        closed = Store::GetInt(StateKey(), closed ? 0 : 1) == 0;
    }
    targetPos = closed ? closedPos : AnglesAwayFromPlayer();
    // Starting at the target keeps a restored door from swinging when the scene begins.
    currPos = targetPos;
    GetTransform().SetLocalRotation(Euler(currPos));
    for (const Ref<Switcher>& handle : Object().GetAllInChildren<Switcher>()) {
        // Set directly, so no switch callbacks run here. `Switcher::Init` raises the list that
        // matches this state.
        handle->isOn = !closed;
        handle->description = Localizer::GetString("door" + handle->Object().name, handle->description);
    }
}

void InteractableDoor::Frame() {
    // Covers a share of the remaining angle: at 0.02 s a frame that is a tenth, so 90 degrees to
    // go become 81, then 72.9. The angles are blended as plain numbers, so going from 0 to 350
    // turns the long way round.
    currPos = Lerp(currPos, targetPos, kSwingRate * Time::Delta());
    GetTransform().SetLocalRotation(Euler(currPos));
    if (log) {
        DebugLines::Add(GetTransform().Position(), GetTransform().Position() + vector);
    }
}

void InteractableDoor::Open() {
    // The side is chosen at this moment and kept, even if she then walks through the door.
    targetPos = AnglesAwayFromPlayer();
    if (log && rememberState) {
        Log::Error("Set state 1");
    }
    SetClosed(false);
}

void InteractableDoor::Close() {
    targetPos = closedPos;
    if (log) {
        Log::Error("Close");
    }
    SetClosed(true);
}

Vec3 InteractableDoor::AnglesAwayFromPlayer() {
    // Searched for, since a door may be created before the player is.
    const Ref<PlayerController> player = FindFirst<PlayerController>();
    if (!player) {
        return openedPos;
    }
    const Transform& door = GetTransform();
    // Undoes the present swing about the up axis, so the side is judged by the closed door. With
    // `closedPos.y` 0 and the door at 30 degrees, forward is turned by -30.
    const Vec3 closedForward = AngleAxis(closedPos.y - EulerAngles(door.LocalRotation()).y, kUp) * door.Forward();
    vector = Flattened(player->GetTransform().Position() - door.Position());
    return glm::dot(closedForward, vector) > 0 ? openedPos2 : openedPos;
}

void InteractableDoor::SetClosed(bool value) {
    if (rememberState) {
        Store::SetInt(StateKey(), value ? 0 : 1);
    }
    // The exchange must stay on the left of `&&`: it updates `closed` even when `playSound` is
    // off. Opening an open door is silent.
    if (std::exchange(closed, value) != value && playSound) {
        if (const auto voice = SFXPlayer::Instance().Play(SFXLibrary::instance->doorClip)) {
            voice->SetTime(kSoundStart);
        }
    }
}

}  // namespace qh
