/*
 * Moves the awake bodies through one step, cut into substeps when they are fast or jointed. Each
 * substep gathers contacts and joints, waking the sleepers it meets, lets Bullet's solver correct
 * the velocities, and then integrates the poses itself. The moved solids go back into the tree,
 * where the next substep looks for contacts. At the end, `Settle` puts bodies to sleep, using the
 * links of the last gathering to keep connected ones awake together.
 */
#include "engine/physics/world/Dynamics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world/Contacts.h"
#include "engine/physics/world/ShapeTree.h"

namespace qh::physics {
namespace {

constexpr float kLongestStride = 0.05F;  ///< Metres that anything may travel between two looks for contacts.
constexpr int kMostSubsteps = 12;
constexpr int kSubstepsWithJoints = 3;
constexpr int kSolverRounds = 40;          ///< With fewer, a pile of flat things shuffles apart.
constexpr float kTopSpeed = 40;            ///< Metres per second.
constexpr float kTopSpin = 25;             ///< Radians per second.
constexpr float kAllowedOverlap = 0.002F;  ///< Metres. Boxes only know of each other while they overlap.
constexpr float kLeastBounceSpeed = 1.5F;  ///< Metres per second.
constexpr float kWallClearance = 0.005F;   ///< Metres.

constexpr float kSupportSlope = 0.5F;        ///< The least upward part of the normal of something that can be lain on.
constexpr float kRollingDamping = 2.5F;      ///< Per second, on top of a body's own while it lies on something.
constexpr float kRollingSpinDamping = 3.5F;  ///< Per second.
constexpr float kLimbSpinDamping = 6;        ///< Per second. Real joints have friction.
constexpr float kLimbRestLeeway = 3;  ///< Limbs keep easing against their limits, too slowly to be worth watching.
constexpr float kRestSpeed = 0.07F;   ///< Metres per second.
constexpr float kRestSpin = 0.4F;     ///< Radians per second.
constexpr float kTimeToSleep = 0.4F;  ///< Seconds.

int SubstepsFor(std::span<RigidBody* const> moving, float seconds) {
    int substeps = 1;
    for (const RigidBody* body : moving) {
        const float tipSpeed = body->bullet.getAngularVelocity().length() * body->reach;
        const float speed = std::min(body->bullet.getLinearVelocity().length() + tipSpeed, kTopSpeed);
        // At 6 m/s, a step of 0.02 s covers 0.12 m, which is 2.4 strides and takes 3 substeps. At
        // top speed it would be 16, which is cut to 12.
        substeps = std::max(substeps, static_cast<int>(std::ceil(speed * seconds / kLongestStride)));
        substeps = std::max(substeps, body->parent != nullptr ? kSubstepsWithJoints : 1);
    }
    return std::min(substeps, kMostSubsteps);
}

btVector3 Damped(const btVector3& velocity, float loss, float top) {
    const float speed = velocity.length();
    // A loss of 0.05 leaves 1/1.05, about 95 percent. Dividing cannot turn the velocity round,
    // however large the loss; above the top speed the cut replaces the damping.
    return velocity * (speed > top ? top / speed : 1 / (1 + loss));
}

void NoteSupport(const btPersistentManifold& manifold, const Shape& first, const Shape& second) {
    // The normal points from the second shape to the first, so a positive rise puts the first on
    // top. A slope limit of 0.5 accepts normals within 60 degrees of the vertical.
    const float rise = manifold.getContactPoint(0).m_normalWorldOnB.y();
    const Shape& upper = rise > 0 ? first : second;
    if (std::abs(rise) > kSupportSlope && upper.IsLoose()) {
        upper.body->supported = true;
    }
}

}  // namespace

Dynamics::Dynamics(ShapeTree& shapeTree, Contacts& worldContacts) : tree(shapeTree), contacts(worldContacts) {
    settings.m_linearSlop = kAllowedOverlap;
    settings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    settings.m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone without adding any speed.
    settings.m_splitImpulseTurnErp = 1;
    settings.m_numIterations = kSolverRounds;
}

void Dynamics::Advance(float seconds, std::vector<RigidBody*>& moving, std::span<const Tie> ties) {
    // The count is fixed before `Gather` can add woken bodies to the list.
    const int substeps = SubstepsFor(moving, seconds);
    for (int substep = 0; substep < substeps; ++substep) {
        Gather(moving, ties);
        Solve(seconds / static_cast<float>(substeps), moving);
    }
    Settle(moving, seconds);
}

void Dynamics::Gather(std::vector<RigidBody*>& moving, std::span<const Tie> ties) {
    manifolds.clear();
    constraints.clear();
    links.clear();
    contacts.BeginRound();
    // All flags are cleared before any contact is looked at, since a contact can mark a body that
    // comes later in the list.
    for (RigidBody* body : moving) {
        body->supported = false;
    }
    // `Link` appends the bodies it wakes, so the loop goes by index and reaches them too. Waking
    // thus runs through a whole pile within one gathering.
    for (std::size_t i = 0; i < moving.size(); ++i) {
        RigidBody& body = *moving[i];
        for (Shape* solid : body.solids) {
            GatherContacts(*solid, moving);
        }
        for (const Tie& tie : ties) {
            if (tie.child == &body || tie.parent == &body) {
                Link(body, tie.child == &body ? *tie.parent : *tie.child, moving);
            }
        }
    }
    // Joints are collected only now, when it is settled who is awake, and once each, though both
    // bodies may have come across them above.
    for (const Tie& tie : ties) {
        if (tie.child->awake || tie.parent->awake) {
            constraints.push_back(tie.constraint);
        }
    }
}

void Dynamics::GatherContacts(Shape& solid, std::vector<RigidBody*>& moving) {
    tree.ForEachNear(solid.volume.Bounds().Grown(kContactMargin), [&](Shape& other) {
        const bool blocks = other.IsFixed() || other.IsLoose();
        if (!blocks || !solid.Meets(other) || solid.body->IsJoinedTo(other.body)) {
            return;
        }
        btPersistentManifold* manifold = contacts.Collide(solid, other);
        if (manifold == nullptr) {
            return;
        }
        manifolds.push_back(manifold);
        // The manifold lists the older shape first, and `NoteSupport` reads its normal in that
        // order.
        NoteSupport(*manifold, solid.id < other.id ? solid : other, solid.id < other.id ? other : solid);
        if (other.IsLoose()) {
            Link(*solid.body, *other.body, moving);
        }
    });
}

void Dynamics::Link(RigidBody& body, RigidBody& other, std::vector<RigidBody*>& moving) {
    // A body that is not simulated is neither woken nor able to keep its neighbours awake.
    if (!other.IsSimulated()) {
        return;
    }
    // The link is noted even if the other is awake already, because `Settle` needs it.
    links.emplace_back(&body, &other);
    if (!other.awake) {
        other.Wake();
        moving.push_back(&other);
    }
}

void Dynamics::Solve(float seconds, std::span<RigidBody* const> moving) {
    objects.clear();
    for (RigidBody* body : moving) {
        objects.push_back(&body->bullet);
        // Gravity is added as a force, which the solver turns into velocity; `Integrate` clears
        // it, or it would pile up from one substep to the next.
        body->bullet.applyGravity();
    }
    settings.m_timeStep = seconds;
    solver.solveGroup(objects.data(), static_cast<int>(objects.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                      settings, nullptr, nullptr);
    for (RigidBody* body : moving) {
        Integrate(*body, seconds);
    }
}

void Dynamics::Integrate(RigidBody& body, float seconds) {
    btRigidBody& bullet = body.bullet;
    const float damping = body.damping + (body.supported ? kRollingDamping : 0);
    const float spinDamping =
        body.spinDamping + (body.supported ? kRollingSpinDamping : 0) + (body.parent != nullptr ? kLimbSpinDamping : 0);
    bullet.setLinearVelocity(Damped(bullet.getLinearVelocity(), damping * seconds, kTopSpeed));
    bullet.setAngularVelocity(Damped(bullet.getAngularVelocity(), spinDamping * seconds, kTopSpin));
    bullet.clearForces();
    btTransform pose;
    // This only computes the pose, so that it can still be shortened below before the body takes
    // it.
    bullet.predictIntegratedTransform(seconds, pose);

    // Contacts push towards the side that the centre is on, so however thin both are, it must not cross a wall.
    for (const Shape* solid : body.solids) {
        // The solid's volume still stands at the old pose until `MoveSolids`, so the stride is how
        // far its centre would go, turning included.
        const Vec3 from = solid->volume.center;
        const Vec3 stride = FromBullet(pose * ToBullet(solid->onBody.center)) - from;
        if (const float length = glm::length(stride); length > 0) {
            const float free = tree.FreeTravel(*solid, from, stride / length, length + kWallClearance);
            // For a stride of 0.04 the look goes 0.045 ahead. If 0.025 is free, 0.02 may be
            // travelled and the other half is taken back; if all 0.045 is free, nothing is. The
            // turn is kept, and the next solid starts from the shortened pose.
            const float travel = std::max(free - kWallClearance, 0.0F);
            pose.getOrigin() -= ToBullet(stride * std::max(1 - travel / length, 0.0F));
        }
    }
    bullet.setCenterOfMassTransform(pose);
    // The next substep searches the tree, so the solids must follow the body now.
    body.MoveSolids(tree);
}

void Dynamics::Settle(std::span<RigidBody* const> moving, float seconds) {
    for (RigidBody* body : moving) {
        // Limbs count as still below 0.21 m/s and 1.2 rad/s.
        const float leeway = body->parent != nullptr ? kLimbRestLeeway : 1;
        const bool still = body->bullet.getLinearVelocity().length() < kRestSpeed * leeway &&
                           body->bullet.getAngularVelocity().length() < kRestSpin * leeway;
        // One lively step starts the count again.
        body->restTime = still ? body->restTime + seconds : 0;
        body->awake = body->restTime < kTimeToSleep;
    }
    // Being awake passes along the links until a round changes nothing. With links B-C and A-B in
    // that order and only A awake, the first round wakes B and the second wakes C. Each round that
    // goes on has woken a body, so the loop ends.
    for (bool spreading = true; spreading;) {
        spreading = false;
        for (const auto& [first, second] : links) {
            if (first->awake != second->awake) {
                first->awake = second->awake = spreading = true;
            }
        }
    }
    // Halting waits until the spreading is over, as a still body may have been kept awake by a
    // neighbour. Its rest time is not reset by that, so it can sleep as soon as the neighbour
    // does.
    for (RigidBody* body : moving) {
        if (!body->awake) {
            body->Halt();
        }
    }
}

}  // namespace qh::physics
