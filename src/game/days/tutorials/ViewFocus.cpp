#include "game/days/tutorials/ViewFocus.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/input/Joystick2.h"
#include "game/core/input/SwipeLook.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {
namespace {

constexpr float kLevel = 0.05F;      ///< The rise of a view that counts as level.
constexpr float kStill = 0.5F;       ///< Degrees; a view that turns less than this has not moved.
constexpr float kStalledFor = 0.5F;  ///< Seconds without moving, after which a turn by the axes gives up.
constexpr float kFullCircle = 360;   ///< Degrees.

/// How far the target lies to the right of the line of sight and above it. One behind the eye is as far as can be.
Vec2 Miss(const Transform& eye, Vec3 target, float limit) {
    const Vec3 sight = target - eye.Position();
    const Vec3 lateral = AlongPlane(sight, eye.Forward());
    const float right = glm::dot(lateral, eye.Right());
    if (glm::dot(sight, eye.Forward()) < 0) {
        return {Sign(right) * limit, 0};
    }
    return {Clamp(right, -limit, limit), Clamp(lateral.y, -limit, limit)};
}

float LevellingSpeed(const Transform& eye) {
    const float rise = eye.Forward().y;
    return std::abs(rise) < kLevel ? 0 : -rise;
}

void SetListed(std::vector<Ref<IBlocker>>& blockers, Ref<IBlocker> blocker, bool listed) {
    std::erase(blockers, blocker);
    if (listed) {
        blockers.push_back(blocker);
    }
}

}  // namespace

void ViewFocus::Steer(Ref<Transform> target, bool yaxis, Manner manner) {
    if (Begin()) {
        Block(manner);
        turn = owner.StartRoutine(Steering(target, yaxis, manner));
    }
}

void ViewFocus::Sweep(Manner manner) {
    if (Begin()) {
        Block(manner);
        turn = owner.StartRoutine(Sweeping(manner.maxSpeed));
    }
}

void ViewFocus::LookAt(Ref<Transform> target, Vec3 shift, Callback<> onArrival) {
    if (Begin()) {
        controller->SetTarget(target);
        controller->targetShift = shift;
        controller->onLookAtTarget.Add({this, &ViewFocus::OnLookAtTarget});
        onFocus = std::move(onArrival);
        turn = owner.StartRoutine(Looking());
    }
}

void ViewFocus::OnLookAtTarget() {
    const Callback<> arrived = onFocus;
    turn.Stop();
    End();
    arrived();
}

bool ViewFocus::Begin() {
    looker = FindFirst<SwipeLook>();
    controller = FindFirst<FPSCharacterController>();
    if (!looker || !controller) {
        return false;
    }
    turn.Stop();
    End();
    controller->smooth = false;
    restingForward = controller->cam->Forward();
    movedAt = Time::Now();
    return true;
}

void ViewFocus::Block(Manner manner) {
    SetListed(looker->blockers, this, true);
    if (const Ref<Joystick2> walker = FindFirst<Joystick2>()) {
        SetListed(walker->blockers, this, manner.blocksWalking);
    }
    blocked = true;
    // A blocked swipe leaves its last movement on the axes.
    WriteAxes({});
}

void ViewFocus::End() {
    if (std::exchange(blocked, false)) {
        WriteAxes({});
    }
    controller->smooth = true;
    controller->SetTarget(nullptr);
    onFocus = nullptr;
}

void ViewFocus::WriteAxes(Vec2 speed) const {
    InputManager::Instance().SetAxis(looker->horizontalAxisName, speed.x);
    InputManager::Instance().SetAxis(looker->verticalAxisName, speed.y);
}

bool ViewFocus::Stalled() {
    const Vec3 forward = controller->cam->Forward();
    if (Angle(forward, restingForward) > kStill) {
        restingForward = forward;
        movedAt = Time::Now();
    }
    return Time::Now() - movedAt > kStalledFor;
}

Routine ViewFocus::Steering(Ref<Transform> target, bool yaxis, Manner manner) {
    co_await NextFrame();
    // The axes cannot always get there: she may be docked, or the target beyond what her neck allows.
    while (target && !Stalled()) {
        const Transform& eye = *controller->cam;
        const Vec2 miss = Miss(eye, target->Position(), manner.maxSpeed);
        if (std::abs(miss.x) < manner.tolerance && (!yaxis || std::abs(miss.y) < manner.tolerance)) {
            break;
        }
        const float levelling = manner.levelsView ? LevellingSpeed(eye) : 0;
        WriteAxes({miss.x, yaxis ? miss.y : levelling});
        co_await NextFrame();
    }
    End();
}

Routine ViewFocus::Sweeping(float speed) {
    // Once round shows all there is to see.
    float turned = 0;
    while (turned < kFullCircle && !Stalled()) {
        const Vec3 before = Flattened(controller->cam->Forward());
        WriteAxes({speed, 0});
        co_await NextFrame();
        turned += Angle(before, Flattened(controller->cam->Forward()));
    }
    End();
}

Routine ViewFocus::Looking() {
    // The walker drops a target that jumps without telling anyone. A dock that draws her in holds the view back, and
    // the two would pull against each other for ever.
    co_await Until([this] { return !controller->targetLook || Stalled(); });
    End();
}

}  // namespace qh
