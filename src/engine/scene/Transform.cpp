/*
 * Stores a local pose and derives the world pose from it on demand. Setters end in the local pose
 * and, if it differs, in `Changed`, which marks this transform and those below it stale; the next
 * read recomputes up the parent chain as far as needed. World setters first convert their value
 * into the parent's space.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/RunLocal.h"
#include "engine/scene/SceneObject.h"

namespace qh {
namespace {

/// An axis that is scaled to nothing cannot be undone; it gives 0 rather than infinity.
Vec3 Divided(Vec3 value, Vec3 scale) {
    Vec3 result(0);
    for (int axis = 0; axis < 3; ++axis) {
        // For example, (6, 5, 8) divided by (2, 0, 4) gives (3, 0, 2).
        if (scale[axis] != 0) {
            result[axis] = value[axis] / scale[axis];
        }
    }
    return result;
}

struct StaleMarkCount {
    std::uint64_t marks = 0;
};

}  // namespace

Ref<Transform> Transform::Parent() const {
    return object.Parent() ? Ref(object.Parent()->GetTransform()) : nullptr;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    object.SetParent(newParent ? &newParent->Object() : nullptr, keep);
}

void Transform::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, local.rotation);
}

void Transform::SetLocalRotation(Quat rotation) {
    SetLocalPose(local.position, rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale != local.scale) {
        local.scale = scale;
        Changed();
    }
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    // Writing an equal pose leaves the cached world pose, the version and the drawn pose
    // untouched.
    if (position != local.position || rotation != local.rotation) {
        local.position = position;
        local.rotation = rotation;
        Changed();
    }
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent != nullptr ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's is undone from the left. The conjugate
    // is the inverse only for unit quaternions, and normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(glm::normalize(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetWorldScale(Vec3 scale) {
    SetLocalScale(parent != nullptr ? Divided(scale, parent->WorldScale()) : scale);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LerpTowards(const Transform& goal, float fraction) {
    SetPose(Lerp(Position(), goal.Position(), fraction), Lerp(Rotation(), goal.Rotation(), fraction));
}

Vec3 Transform::PointToWorld(Vec3 localPoint) const {
    const Pose& pose = World();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Transform::PointToLocal(Vec3 worldPoint) const {
    // Undoes `PointToWorld` in reverse order: position, then rotation, then scale.
    return Divided(DirectionToLocal(worldPoint - Position()), WorldScale());
}

Mat4 Transform::Matrix() const {
    return Compose(Position(), Rotation(), WorldScale());
}

void Transform::SetDrawnPose(Vec3 position, Quat rotation) {
    drawn = Pose{.position = position, .rotation = rotation};
}

Mat4 Transform::DrawnMatrix() const {
    // The nearest drawn pose wins, starting with this transform's own. `turn` leads from the real
    // rotation to the drawn one and swings the offset along with it; the scale stays the real one.
    for (const Transform* above = this; above != nullptr; above = above->parent) {
        if (above->drawn) {
            const Quat turn = above->drawn->rotation * glm::conjugate(above->Rotation());
            const Vec3 position = above->drawn->position + turn * (Position() - above->Position());
            return Compose(position, turn * Rotation(), WorldScale());
        }
    }
    return Matrix();
}

void Transform::UpdateWorld() const {
    world = local;
    if (parent != nullptr) {
        // Has to come first: `PointToWorld` brings the parent up to date, and the next two lines
        // read its cache directly. With an unrotated parent at x = 10 and scale 2, a local x of 3
        // becomes 16.
        world.position = parent->PointToWorld(local.position);
        world.rotation = parent->world.rotation * local.rotation;
        world.scale *= parent->world.scale;
    }
    stale = false;
    ++version;
}

void Transform::Changed() {
    // Needed here as well, because `MarkStale` returns early on a transform that is already stale.
    drawn.reset();
    MarkStale();
}

std::uint64_t Transform::StaleMarks() {
    return RunLocal<StaleMarkCount>().marks;
}

void Transform::MarkStale() {
    // Everything below a stale transform is stale too, so the walk can end here.
    if (stale) {
        return;
    }
    stale = true;
    ++RunLocal<StaleMarkCount>().marks;
    drawn.reset();
    for (const Ref<SceneObject>& child : object.Children()) {
        child->GetTransform().MarkStale();
    }
}

}  // namespace qh
