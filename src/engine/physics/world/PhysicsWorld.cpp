/*
 * Runs one physics step over the registered bodies and blends their drawn poses between steps.
 * Step finishes the previous trails, collects the awake bodies, pulls back those just let go,
 * advances the simulation and writes the results to the transforms; overlaps and contacts are
 * reported last, even when nothing moves. The `moving` list is rebuilt each step and shared by
 * these stages, and the trails outlive the step for PlaceForDrawing.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/world/Rescue.h"
#include "engine/scene/Time.h"

namespace qh::physics {
namespace {

/// Parents before their children, and otherwise by age.
std::pair<int, std::uint32_t> WritingOrder(const RigidBody* body) {
    // A body on a root object gets depth 0 and one on its child gets 1, so the parent sorts first
    // whatever their ids. The body needs at least one solid, which IsSimulated checks before
    // CollectMoving takes it.
    int depth = 0;
    for (Ref<SceneObject> above = body->component->Object().Parent(); above; above = above->Parent()) {
        ++depth;
    }
    return {depth, body->solids.front()->id};
}

}  // namespace

void Simulate() {
    PhysicsWorld::Current().Step();
}

void PlaceForDrawing() {
    PhysicsWorld::Current().PlaceForDrawing();
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(const RigidBody& body) {
    std::erase(bodies, &body);
    // Joint roots are found by following `parent`, so no other body may keep pointing at the one
    // that leaves.
    for (RigidBody* other : bodies) {
        other->parent = other->parent == &body ? nullptr : other->parent;
    }
    space.Forget(body);
}

void PhysicsWorld::Step() {
    DrawAt(1);  // For those that will not move again.
    trails.clear();
    space.Synced();
    CollectMoving();
    space.contacts.DoubtCollisions();
    if (!moving.empty()) {
        RescueReleased();
        dynamics.Advance(Time::kPhysicsStep, moving, ties.Build());
        WriteTransforms();
    }
    space.FindOverlaps();
    space.contacts.ReportAll();
}

void PhysicsWorld::PlaceForDrawing() const {
    DrawAt(Time::PhysicsBlend());
}

void PhysicsWorld::CollectMoving() {
    moving.clear();
    for (RigidBody* body : bodies) {
        if (!body->IsSimulated()) {
            // Its stale flag is left alone, so a change made in the meantime is still taken in
            // once the body is simulated.
            body->awake = false;
            continue;
        }
        if (std::exchange(body->stale, false)) {
            body->Place();
            // The exchange uses up the permission whether or not the body touches something. A
            // body without it is woken and skips the search.
            if (!std::exchange(body->mayStartAsleep, false) || !TouchesSomething(*body)) {
                body->Wake();
            }
        }
        if (body->awake) {
            moving.push_back(body);
        }
    }
}

bool PhysicsWorld::TouchesSomething(const RigidBody& body) const {
    bool touches = false;
    for (const Shape* solid : body.solids) {
        space.tree.ForEachNear(solid->volume.Bounds().Grown(kContactMargin), [&](const Shape& other) {
            touches |= !other.isTrigger && solid->Meets(other) && solid->volume.IsWithin(kContactMargin, other.volume);
        });
    }
    return touches;
}

// All that is let go in one step moves as one, or a ragdoll would be pulled apart.
void PhysicsWorld::RescueReleased() {
    released.clear();
    // A refuge marks a body that was carried. It is reset below, so that one release is corrected
    // only once.
    std::ranges::copy_if(moving, std::back_inserter(released), [](auto* body) { return body->refuge.has_value(); });
    if (released.empty()) {
        return;
    }
    const Vec3 shift = WayBackIntoRoom(space.tree, released);
    for (RigidBody* body : released) {
        body->refuge.reset();
        body->bullet.translate(ToBullet(shift));
        body->MoveSolids(space.tree);
    }
}

void PhysicsWorld::WriteTransforms() {
    std::ranges::sort(moving, {}, WritingOrder);
    // All old poses are recorded before any is written, because writing a parent can carry its
    // children along. Trails start out empty, so index i means the same body in both lists.
    for (const RigidBody* body : moving) {
        Transform& transform = body->component->GetTransform();
        trails.push_back({transform, transform.Position(), transform.Rotation()});
    }
    for (std::size_t i = 0; i < moving.size(); ++i) {
        trails[i].transform->SetPose(moving[i]->Position(), moving[i]->Rotation());
    }
    for (std::size_t i = 0; i < moving.size(); ++i) {
        trails[i].version = trails[i].transform->Version();
        for (Shape* solid : moving[i]->solids) {
            space.AcceptMove(*solid);
        }
    }
}

void PhysicsWorld::DrawAt(float blend) const {
    for (const Trail& trail : trails) {
        Transform* transform = trail.transform.Get();
        // A differing version means that something else has moved the transform since the step,
        // and blending would then draw it on an outdated path. Otherwise a blend of 0.25 between x
        // = 0 and x = 1 draws it at 0.25.
        if (transform != nullptr && transform->Version() == trail.version) {
            transform->SetDrawnPose(Lerp(trail.position, transform->Position(), blend),
                                    Lerp(trail.rotation, transform->Rotation(), blend));
        }
    }
}

}  // namespace qh::physics
