#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/world/Contacts.h"
#include "engine/physics/world/ShapeTree.h"

namespace qh {
class Transform;
}

namespace qh::physics {

/// Keeps the shapes of the enabled colliders in step with the scene.
class Space {
public:
    void Add(Collider& collider);
    void Remove(Shape& shape);
    /// Has the collider's settings and owner read again before the next question.
    void Reconsider(const Shape& shape);
    void ReconsiderWithin(const SceneObject& object);
    void Forget(const RigidBody& body);

    /// Catches up with everything that the game has moved or changed.
    ShapeTree& Synced();
    /// As the last `Synced` left it.
    ShapeTree& Unsynced() { return tree; }
    /// The simulation itself has just written this shape's transform.
    void AcceptMove(Shape& shape);
    void FindOverlaps();

    std::uint32_t LayerBit(std::string_view name);

    ShapeTree tree;
    Contacts contacts;

private:
    /// Kept apart from the shape, because all of these are read before every cast.
    struct Watch {
        const Transform* transform = nullptr;
        Shape* shape = nullptr;
        std::uint32_t version = 0;
        bool reconsider = true;
    };

    void Refresh(Watch& watch);
    void ReadSettings(Shape& shape);
    void Stir(Shape& shape);
    /// Wakes the loose things that the shape would touch at any of the volumes.
    void WakeAround(const Shape& shape, std::span<const Volume> volumes) const;

    std::vector<Watch> watches;
    /// Some watch is to be reconsidered. Without one, and while `Transform::StaleMarks` stays at `syncedMarks`, a
    /// catch-up has nothing to do: a held thing is looked for many times between two moves.
    bool reconsiderPending = true;
    std::uint64_t syncedMarks = 0;
    std::vector<Shape*> stirred;
    std::vector<std::string> layers;
    std::uint32_t lastId = 0;
};

}  // namespace qh::physics
