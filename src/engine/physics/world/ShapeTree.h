#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/Shape.h"

namespace qh::physics {

/// Finds the shapes near a place or along a line. A visitor may search again, but must not change the tree.
class ShapeTree {
public:
    /// Takes in a new shape, or follows one whose volume has changed.
    void Update(Shape& shape);
    void Remove(Shape& shape);
    /// Rebuilds the tree after many arrivals, since a scene adds its shapes in an order that makes it lopsided.
    void Balance();

    template <class Visitor>
    void ForEachNear(const Bounds& bounds, const Visitor& visit) const {
        const btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(bounds.low), ToBullet(bounds.high));
        Walk(
            tree.m_root, [&](const btDbvtVolume& node) { return Intersect(node, box); }, visit);
    }

    /// The visitor may shorten `length`.
    template <class Visitor>
    void ForEachAlong(Vec3 origin, float radius, Vec3 direction, const float& length, const Visitor& visit) const {
        const Vec3 perMetre = Reciprocal(direction);
        const auto crosses = [&](const btDbvtVolume& node) {
            const Vec3 toMin = (FromBullet(node.Mins()) - radius - origin) * perMetre;
            const Vec3 toMax = (FromBullet(node.Maxs()) + radius - origin) * perMetre;
            const Vec3 entries = glm::min(toMin, toMax);
            const Vec3 exits = glm::max(toMin, toMax);
            const float entry = glm::max(glm::max(entries.x, entries.y), glm::max(entries.z, 0.0F));
            return entry <= glm::min(glm::min(exits.x, exits.y), glm::min(exits.z, length));
        };
        Walk(tree.m_root, crosses, visit);
    }

    /// How far a point can travel before it meets a fixed shape that `traveller` cannot pass.
    float FreeTravel(const Shape& traveller, Vec3 origin, Vec3 direction, float length) const;

private:
    static Vec3 Reciprocal(Vec3 direction);

    template <class Test, class Visitor>
    static void Walk(const btDbvtNode* node, const Test& reaches, const Visitor& visit) {
        while (node != nullptr && reaches(node->volume)) {
            if (node->isleaf()) {
                visit(*static_cast<Shape*>(node->data));
                return;
            }
            Walk(node->childs[0], reaches, visit);
            node = node->childs[1];
        }
    }

    btDbvt tree;
    int arrivals = 0;
};

}  // namespace qh::physics
