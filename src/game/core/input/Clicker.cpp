/*
 * Decides whether a press and its release form a tap on a thing in the room. Press records the
 * start point and the elements under it, Release rejects drags and presses that belong to the
 * interface, and Tap turns the view to what the ray met. They share `down`, which says that the
 * press may still count, while SwallowTap can cancel it from outside.
 */
#include "game/core/input/Clicker.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Hits.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {
namespace {

constexpr float kDragDistance = 3;   ///< Pixels.
constexpr float kTapRadius = 0.01F;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(Clicker);
REGISTER_COMPONENT(DisableClicker);

void Clicker::Describe(Description<Clicker>& clicker) {
    clicker.Field("cam", &Clicker::cam)
        .Field("maxDist", &Clicker::maxDist)
        .Field("blockersObjects", &Clicker::blockersObjects)
        .Field("log", &Clicker::log)
        .Field("skip", &Clicker::skip)
        .Field("blockers2", &Clicker::blockers2);
}

// Clearing `down` cancels a press that Press has already handled. If the pointer went down this
// frame and `pressFrame` is older, Press has yet to run and would set `down` again, so `drop`
// makes it refuse.
void Clicker::SwallowTap() {
    if (instance) {
        instance->down = false;
        // Only a press that the detector has yet to hear of; a later one is the player's next tap.
        instance->drop = Input::PointerWentDown() && instance->pressFrame != Time::FrameNumber();
    }
}

void Clicker::Frame() {
    if (Input::PointerWentDown()) {
        Press();
    }
    if (Input::PointerWentUp()) {
        Release();
    }
}

void Clicker::AfterFrame() {
    // The manager keeps a button held until the next write, so this release ends the press that a
    // tap made. A press written in the same frame still wins and is not lost.
    InputManager::Instance().SetButton(Buttons::kReachOut, false);
}

bool Clicker::PointerOverUI() {
    FindElementsAt(Input::PointerPosition(), elements);
    // With no element under the pointer this holds too, and the blockers decide.
    if (!std::ranges::all_of(elements, [this](Ref<SceneObject> element) { return Contains(skip, element); })) {
        return true;
    }
    const auto blocking = std::ranges::find_if(blockers, [](Ref<IBlocker> each) { return each && each->IsBlocked(); });
    if (log && blocking != blockers.end()) {
        Log::Info("Blocked by {}", blocking - blockers.begin());
    }
    return blocking != blockers.end();
}

void Clicker::Press() {
    startPoint = Input::PointerPosition();
    pressFrame = Time::FrameNumber();
    FindElementsAt(startPoint, elements);
    pressedOn.clear();
    std::ranges::copy_if(elements, std::back_inserter(pressedOn),
                         [this](const Ref<SceneObject>& element) { return !Contains(skip, element); });
    const bool skipThisTap =
        std::ranges::any_of(elements, [this](Ref<SceneObject> element) { return Contains(blockers2, element); });
    // `drop` is read and cleared first, so one swallow costs one press even when `blockers2`
    // refuses that press as well.
    down = !std::exchange(drop, false) && !skipThisTap;
}

void Clicker::Release() {
    const Ref<Camera> eye = cam ? cam : Camera::Main();
    // A release 2 pixels from the start can be a tap; one at 3 pixels is a drag. PointerOverUI
    // refills `elements`, which is why the press keeps its own list in `pressedOn`.
    if (!eye || !down || PointerOverUI() || glm::distance(startPoint, Input::PointerPosition()) >= kDragDistance) {
        return;
    }
    // A button that closed its card as it was let go took the press, though nothing is left under the finger.
    const auto isGone = [](const Ref<SceneObject>& element) {
        return !element || !element->IsActive() || element->IsEnding();
    };
    if (std::ranges::any_of(pressedOn, isGone)) {
        return;
    }
    const Ray ray = eye->RayThroughScreen(Input::PointerPosition());
    const std::optional<CastHit> met = Met(ray.origin, ray.direction);
    // Met also returns solid things without an interface, so a wall in front of a usable thing
    // ends the tap here.
    if (met && met->collider->Object().GetInParents<AbilityInterface>()) {
        Tap(*met);
    }
}

std::optional<CastHit> Clicker::Met(Vec3 origin, Vec3 direction) {
    // What she carries turns with the view, which could never catch up with it.
    const Ref<PlayerController> player = PlayerController::instance;
    CastSphereAll(origin, kTapRadius, direction, kEndless, hits, {.ignoredTree = player ? &player->Object() : nullptr});
    for (const CastHit& hit : hits) {
        // Triggers without an interface are passed through.
        if (hit.collider->Object().GetInParents<AbilityInterface>() || !hit.collider->IsTrigger()) {
            return hit;
        }
    }
    return std::nullopt;
}

void Clicker::Tap(const CastHit& hit) {
    // Reach is judged at the tap, not when the callback runs. With `maxDist` 5, a hit at 7 metres
    // turns the view but presses nothing.
    const auto reachOut = [inReach = hit.distance <= maxDist] {
        if (inReach) {
            InputManager::Instance().SetButton(Buttons::kReachOut, true);
        }
    };
    Transform& target = hit.collider->GetTransform();
    TutorialManager::Instance().FocusOn(target, true, hit.point - target.Position(), {this, reachOut});
}

void DisableClicker::Frame() {
    // Works whether this step runs before or after the detector's own, since SwallowTap tells the
    // two cases apart.
    if (Input::PointerWentDown()) {
        Clicker::SwallowTap();
    }
}

}  // namespace qh
