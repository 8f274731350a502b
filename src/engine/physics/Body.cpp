/*
 * Connects the component to its rigid body in the physics world. The record is made on first need,
 * by Created or by an earlier call that has to write to it, and is filled from the described
 * fields and then added to the world; the destructor takes it out again. Reads without a record
 * report a body asleep and at rest.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace qh {

using physics::FromBullet;
using physics::PhysicsWorld;
using physics::ToBullet;

namespace {

// Keeps the divisions by mass below finite when the field is 0 or negative.
constexpr float kLeastMass = 0.01F;  ///< Kilograms.

}  // namespace

REGISTER_COMPONENT(Body);

void Body::Describe(Description<Body>& body) {
    body.Field("mass", &Body::mass).Field("damping", &Body::damping).Field("spinDamping", &Body::spinDamping);
    body.Field("kinematic", &Body::kinematic).Field("useGravity", &Body::useGravity);
    body.Field("startsAsleep", &Body::startsAsleep).Method("SetKinematic", &Body::SetKinematic);
}

Body::Body() = default;

Body::~Body() {
    if (record) {
        PhysicsWorld::Current().Remove(*record);
    }
}

void Body::Created() {
    Record();
    PhysicsWorld::Current().space.ReconsiderWithin(Object());
}

void Body::SetKinematic(bool value) {
    // The field is stored even without a record; Record copies it later.
    if (std::exchange(kinematic, value) == value || !record) {
        return;
    }
    record->kinematic = value;
    record->stale = true;
    record->awake = false;
    record->mayStartAsleep = false;
    // Halts the record directly, since the setters of this class ignore a body that is now
    // kinematic.
    record->Halt();
}

bool Body::IsAsleep() const {
    return !record || !record->awake;
}

Vec3 Body::Velocity() const {
    return record ? FromBullet(record->bullet.getLinearVelocity()) : Vec3{0};
}

void Body::SetVelocity(Vec3 velocity) {
    // Setting the velocity it already has does not wake the body, so Halt leaves a motionless
    // sleeper asleep.
    if (!kinematic && velocity != Velocity()) {
        Record().bullet.setLinearVelocity(ToBullet(velocity));
        record->Wake();
    }
}

Vec3 Body::Spin() const {
    return record ? FromBullet(record->bullet.getAngularVelocity()) : Vec3{0};
}

void Body::SetSpin(Vec3 spin) {
    if (!kinematic && spin != Spin()) {
        Record().bullet.setAngularVelocity(ToBullet(spin));
        record->Wake();
    }
}

void Body::Halt() {
    SetVelocity(Vec3{0});
    SetSpin(Vec3{0});
}

void Body::AddForce(Vec3 force) {
    // Force times time over mass is the change of velocity. The record's mass is used because it
    // has the lower limit applied.
    AddVelocity(force * (Time::kPhysicsStep / Record().mass));
}

void Body::AddImpulseAt(Vec3 impulse, Vec3 point) {
    const physics::RigidBody& body = Record();
    // The lever arm times the push: 2 units along y, applied 1 metre along x from the centre,
    // twist by 2 about z. A push through the centre gives no spin.
    const Vec3 twist = glm::cross(point - body.CenterOfMass(), impulse);
    AddVelocity(impulse / body.mass);
    SetSpin(Spin() + FromBullet(body.bullet.getInvInertiaTensorWorld() * ToBullet(twist)));
}

physics::RigidBody& Body::Record() {
    if (!record) {
        record = std::make_unique<physics::RigidBody>();
        record->component = this;
        record->mass = std::max(mass, kLeastMass);
        record->gravity = useGravity ? -kGravity * kUp : Vec3{0};
        record->damping = damping;
        record->spinDamping = spinDamping;
        record->kinematic = kinematic;
        record->mayStartAsleep = startsAsleep;
        // Added only once it is filled in, so the world never receives a half-set record.
        PhysicsWorld::Current().Add(*record);
    }
    return *record;
}

}  // namespace qh
