/*
 * Sets up hand poses for inverse kinematics: StartAction picks an entry from actions, moves the
 * goal transforms to its hands and switches ikControl on. Nothing switches it off again, leaving
 * the goals, limb states and target as they were.
 */
#include "game/player/legacy/IKMover.h"

#include "engine/data/Description.h"
#include "game/household/characters/IKControl.h"

namespace qh {
namespace {

constexpr float kOneHandedTurn = 90;  ///< Degrees.

}  // namespace

REGISTER_COMPONENT(IKMover);

void IKMover::Action::Describe(Description<Action>& action) {
    action.Field("name", &Action::name)
        .Field("type", &Action::type)
        .Field("lastItem", &Action::lastItem)
        .Field("fakeItem", &Action::fakeItem)
        .Field("leftHand", &Action::leftHand)
        .Field("rightHand", &Action::rightHand)
        .Field("leftOffset", &Action::leftOffset)
        .Field("rightOffset", &Action::rightOffset);
}

void IKMover::Describe(Description<IKMover>& mover) {
    mover.Field("actions", &IKMover::actions)
        .Field("target", &IKMover::target)
        .Field("moveTime", &IKMover::moveTime)
        .Field("ikControl", &IKMover::ikControl)
        .Field("leftTransform", &IKMover::leftTransform)
        .Field("rightTransform", &IKMover::rightTransform)
        .Method("StartAction", static_cast<void (IKMover::*)(Action::Type)>(&IKMover::StartAction))
        .Method("Nothing", &IKMover::Nothing);
}

void IKMover::StartAction(Action::Type type, Ref<Transform> held) {
    const auto action = std::ranges::find(actions, type, &Action::type);
    // An unknown type changes nothing, so an earlier pose stays in force.
    if (action == actions.end()) {
        return;
    }
    target = held;
    const auto pose = [this](Limb limb, Ref<Transform> goal, Ref<Transform> hand, Vec3 offset) {
        if (hand) {
            // The offset is added in world axes and does not turn with the hand. The pose is
            // copied once, when the action starts.
            goal->SetPose(hand->Position() + offset, hand->Rotation());
        }
        ikControl->SetIKState(limb, static_cast<bool>(hand));
    };
    pose(Limb::LeftHand, leftTransform, action->leftHand, action->leftOffset);
    pose(Limb::RightHand, rightTransform, action->rightHand, action->rightOffset);

    const Ref<Transform> hand = action->rightHand ? action->rightHand : action->leftHand;
    // Only a one-handed pose turns the item. The turn is added to its present rotation: with the
    // hand's up at (0, 1, 0) it is 90 degrees about y, and a second call adds another 90.
    if (target && hand && !(action->leftHand && action->rightHand)) {
        target->SetLocalRotation(target->LocalRotation() * Euler(hand->Up() * kOneHandedTurn));
    }
    ikControl->ikActive = true;
}

void IKMover::Nothing() const {
    ikControl->ikActive = false;
}

}  // namespace qh
