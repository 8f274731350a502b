#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace qh {

class SceneObject;

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is. Unless a name says "local", it is in the world. Scales multiply axis by axis, without skew.
class Transform final : public Referable {
public:
    explicit Transform(SceneObject& owner) : object(owner) {}

    SceneObject& Object() const { return object; }
    Ref<Transform> Parent() const;
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldScale(Vec3 scale);
    void SetPose(Vec3 position, Quat rotation);
    void SetPose(const Transform& like) { SetPose(like.Position(), like.Rotation()); }
    /// Moves and turns the given fraction of the way to `goal`.
    void LerpTowards(const Transform& goal, float fraction);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 localPoint) const;
    Vec3 PointToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
    Mat4 Matrix() const;

    /// Differs from its last value whenever this transform or one above it has been changed since.
    uint32_t Version() const {
        World();
        return version;
    }

    /// Grows whenever a transform that was up to date goes stale. While it stands still, no world pose has changed,
    /// so a reader that has brought its transforms up to date may skip asking each for its `Version`.
    static std::uint64_t StaleMarks();

    /// Has the object and what hangs below it drawn at another world pose, until the transform is next written.
    void SetDrawnPose(Vec3 position, Quat rotation);
    Mat4 DrawnMatrix() const;

private:
    friend class SceneObject;

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Pose& World() const {
        if (stale) {
            UpdateWorld();
        }
        return world;
    }

    void UpdateWorld() const;
    void Changed();
    void MarkStale();

    SceneObject& object;
    const Transform* parent = nullptr;  ///< Kept in step with the object's parent, which outlives it.
    Pose local;
    mutable Pose world;
    mutable uint32_t version = 0;
    mutable bool stale = true;  ///< When set, it is also set on everything below.
    std::optional<Pose> drawn;
};

}  // namespace qh
