/*
 * Keeps a collider's shape in the current physics space in step with its component. Enabling adds
 * the shape and disabling removes it; in between, a setter stores its value and calls `Changed`,
 * which has the space reconsider the shape. No volume is stored here: `WorldVolume` asks the
 * subclass for one around the origin, stretched by the world scale, then moves it to the centre
 * and turns it with the object.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace qh {
namespace {

constexpr float kLeastHalfSize = 0.001F;  ///< Metres. Even something scaled to nothing needs an inside.

}  // namespace

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::Describe(Description<Collider>& collider) {
    collider.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
    collider.Field("ignoredLayers", &Collider::ignoredLayers).Method("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Enabled() {
    // The shape outlives being disabled, so enabling again reuses it.
    if (!shape) {
        shape = std::make_unique<physics::Shape>();
    }
    physics::PhysicsWorld::Current().space.Add(*this);
}

void Collider::Disabled() {
    physics::PhysicsWorld::Current().space.Remove(*shape);
}

void Collider::Reparented() {
    Changed();
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) {
        Changed();
    }
}

void Collider::SetCenter(Vec3 value) {
    if (std::exchange(center, value) != value) {
        Changed();
    }
}

Ref<Body> Collider::AttachedBody() const {
    return Object().GetInParents<Body>();
}

Volume Collider::WorldVolume() const {
    const Transform& transform = GetTransform();
    // Mirrored objects have negative scale parts, and `ScaledVolume` relies on getting none.
    return ScaledVolume(glm::abs(transform.WorldScale())).Placed(transform.PointToWorld(center), transform.Rotation());
}

void Collider::Changed() {
    if (ShapeInWorld() != nullptr) {
        physics::PhysicsWorld::Current().space.Reconsider(*shape);
    }
}

const physics::Shape* Collider::ShapeInWorld() const {
    // Having a shape is not enough, since it stays allocated after `Disabled`.
    return shape && shape->slot != physics::Shape::kNoSlot ? shape.get() : nullptr;
}

void BoxCollider::Describe(Description<BoxCollider>& box) {
    box.Base<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Changed();
}

Volume BoxCollider::ScaledVolume(Vec3 scale) const {
    return {.halfCore = glm::max(glm::abs(size) * scale * 0.5F, kLeastHalfSize)};
}

void SphereCollider::Describe(Description<SphereCollider>& sphere) {
    sphere.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Volume SphereCollider::ScaledVolume(Vec3 scale) const {
    return Volume::Sphere(Vec3{0}, radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& capsule) {
    capsule.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
    capsule.Field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::SetSize(float newRadius, float newHeight) {
    radius = newRadius;
    height = newHeight;
    Changed();
}

Volume CapsuleCollider::ScaledVolume(Vec3 scale) const {
    const int along = static_cast<int>(axis);
    // The round part follows the larger scale across the axis: for Y, index 1, the two are 2 and
    // 0, that is z and x.
    const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 half{0};
    // Half the core is what the round ends leave of the height: radius 0.5 and height 2 give 0.5,
    // and a height below twice the radius gives a ball.
    half[along] = std::max(height * scale[along] / 2 - scaledRadius, 0.0F);
    return Volume::Capsule(-half, half, scaledRadius);
}

}  // namespace qh
