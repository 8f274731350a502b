#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace qh {

class Body;

namespace physics {
struct Shape;
class Space;
}  // namespace physics

/// Gives its object a solid shape or a trigger volume, which follows the transform and its scale.
///
/// Its owner is the nearest `Body` at or above it, or else the nearest `CapsuleMover`. Contacts are reported to its own
/// object and to its owner's, and two colliders of one owner never meet. A trigger meets other triggers and whatever
/// has an owner; a trigger with an owner meets scenery too. Hiding or destroying a collider ends its contacts at once.
class Collider : public Component {
public:
    static void Describe(Description<Collider>& collider);

    Collider();
    ~Collider() override;

    void Enabled() override;
    void Disabled() override;
    void Reparented() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// Empty for scenery.
    Ref<Body> AttachedBody() const;
    Volume WorldVolume() const;
    qh::Bounds Bounds() const { return WorldVolume().Bounds(); }

protected:
    /// Around the origin, stretched by `scale`, whose parts are not negative.
    virtual Volume ScaledVolume(Vec3 scale) const = 0;
    void Changed();
    /// Null while the collider is not in the world.
    const physics::Shape* ShapeInWorld() const;

private:
    friend class physics::Space;

    Vec3 center;
    bool isTrigger = false;
    std::vector<std::string> ignoredLayers;  ///< It neither touches nor reports the colliders on these.
    std::unique_ptr<physics::Shape> shape;
};

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Description<BoxCollider>& box);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Volume ScaledVolume(Vec3 scale) const override;

    Vec3 size{1};
};

/// A ball, which grows with the largest part of the object's scale.
class SphereCollider : public Collider {
public:
    static void Describe(Description<SphereCollider>& sphere);

    float Radius() const { return radius; }

private:
    Volume ScaledVolume(Vec3 scale) const override;

    float radius = 0.5F;
};

/// A cylinder with round ends along one of the object's axes.
class CapsuleCollider : public Collider {
public:
    enum class Along { X, Y, Z };
    friend constexpr auto EnumNames(Along /*tag*/) { return std::to_array<std::string_view>({"X", "Y", "Z"}); }

    static void Describe(Description<CapsuleCollider>& capsule);

    float Radius() const { return radius; }
    /// From tip to tip.
    float Height() const { return height; }
    void SetSize(float newRadius, float newHeight);

private:
    Volume ScaledVolume(Vec3 scale) const override;

    float radius = 0.5F;
    float height = 2;
    Along axis = Along::Y;
};

}  // namespace qh
