#pragma once

#include "engine/scene/Component.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"

/// What the test player can read of the mother. Everything here is const: she is moved by touches alone.
namespace qh::playtest::mother {

inline const PlayerController& Hands() {
    return *PlayerController::instance;
}

inline const FPSCharacterController& Walker() {
    return *Hands().Get<FPSCharacterController>();
}

inline Vec3 Feet() {
    return Hands().GetTransform().Position();
}

inline Vec3 Eye() {
    return Walker().pivot->Position();
}

inline Vec3 Gaze() {
    return Walker().pivot->Forward();
}

/// Metres along the floor.
inline float DistanceTo(Vec3 point) {
    return glm::length(Flattened(point - Feet()));
}

/// The `T` of what she holds, or none.
template <class T = Item>
Ref<T> Held() {
    const Ref<Item> item = Hands().currentItem;
    return item ? item->Get<T>() : nullptr;
}

bool IsSeated();
/// Whether her hands are at rest, and neither a dock nor a lesson has taken her over. A seat does not count.
bool IsFree();

}  // namespace qh::playtest::mother
