#pragma once

#include <cstdint>

#include "engine/physics/Volume.h"
#include "engine/scene/Ref.h"

struct btDbvtNode;

namespace qh {
class Collider;
class SceneObject;
}  // namespace qh

namespace qh::physics {

struct RigidBody;

/// Things closer than this, in metres, count as touching.
inline constexpr float kContactMargin = 0.02F;

/// The world's record of a collider. The collider owns it, and it is in the world while the collider is enabled.
struct Shape {
    static constexpr std::size_t kNoSlot = SIZE_MAX;

    /// A solid part of a dynamic body, which the simulation moves.
    bool IsLoose() const;
    /// A solid that loose things bounce off and cannot move.
    bool IsFixed() const { return !isTrigger && !isCarried && !IsLoose(); }
    bool Meets(const Shape& other) const;

    Ref<Collider> collider;
    std::uint32_t id = 0;        ///< Grows in the order of arrival, and decides the order of contacts.
    std::size_t slot = kNoSlot;  ///< Its place among the shapes in the world.
    Volume volume;
    Volume onBody;  ///< Around the body's centre of mass; kept up for loose shapes only.
    btDbvtNode* leaf = nullptr;

    RigidBody* body = nullptr;
    Ref<SceneObject> owner;  ///< The object of its body, or else of the mover that it hangs below.
    Ref<Collider> carrier;   ///< The mover that it is or hangs below.
    std::uint32_t layerBit = 0;
    std::uint32_t ignoredLayerBits = 0;
    bool isTrigger = false;
    bool isCarried = false;  ///< A mover, or below one: it shoves nothing.
    bool stirred = false;    ///< Has moved or changed since the last step.
};

}  // namespace qh::physics
