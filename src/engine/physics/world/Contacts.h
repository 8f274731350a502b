#pragma once

#include <span>
#include <vector>

#include "engine/physics/world/ContactNotice.h"
#include "engine/physics/world/Narrowphase.h"

namespace qh::physics {

class ShapeTree;

/// Remembers which shapes touch, and tells their objects when that begins, goes on and ends.
class Contacts {
public:
    /// Collisions that may have ended count as over until `Collide` finds them again. Those of sleepers go on.
    void DoubtCollisions();
    void BeginRound() { ++round; }
    /// The touching points for the solver, with the older shape first; none when the two are apart or have been
    /// looked at in this round already.
    btPersistentManifold* Collide(Shape& solid, Shape& other);
    /// Looks again at the trigger contacts of the shapes that have stirred.
    void FindOverlaps(const ShapeTree& tree, std::span<Shape* const> stirred);

    /// Ends the shape's contacts, which the next report tells.
    void Drop(const Shape& shape);
    void ReportAll();
    void ReportDropped();

private:
    struct Contact {
        std::uint64_t key = 0;
        Shape* first = nullptr;
        Shape* second = nullptr;
        btPersistentManifold* manifold = nullptr;
        std::uint32_t round = 0;
        bool holds = false;
        bool reported = false;
        std::uint64_t unheardAt = 0;  ///< The tree's version when nobody cared that the contact goes on.
        ContactNotice notice;
    };
    using Place = std::vector<Contact>::iterator;

    Place FirstFrom(std::uint64_t key);
    Contact& FindOrAdd(Shape& one, Shape& other, bool isOverlap);
    Place End(Place contact);
    void Report(Contact& contact);

    Narrowphase narrowphase;
    std::vector<Contact> contacts;  ///< Sorted by key, that is by the age of the shapes.
    std::vector<ContactNotice> dropped;
    std::uint32_t round = 0;
    bool reporting = false;
};

}  // namespace qh::physics
