/*
 * Keeps one sorted record for each pair of shapes and kind of contact, and turns changes in it
 * into notices. Solid contacts are first doubted by `DoubtCollisions` and confirmed by `Collide`,
 * which also fills the manifolds for the solver; `FindOverlaps` does both for triggers.
 * `ReportAll` then announces what holds and ends the rest. Ended contacts pass through a separate
 * list, so that their notice outlives their record.
 */
#include "engine/physics/world/Contacts.h"

#include <algorithm>

#include "engine/physics/world/RigidBody.h"
#include "engine/physics/world/ShapeTree.h"
#include "engine/scene/World.h"

namespace qh::physics {
namespace {

constexpr float kOverlapMargin = 0.001F;  ///< Metres. Keeps a thing that lies flush against a trigger from flickering.

/// Scenery in a trigger is of interest to nobody, unless the trigger travels with something.
bool ReportsOverlap(const Shape& one, const Shape& other) {
    const bool eitherTravels = one.owner || other.owner;
    return (one.isTrigger && other.isTrigger) || ((one.isTrigger || other.isTrigger) && eitherTravels);
}

bool IsAsleep(const Shape& shape) {
    return shape.IsLoose() && !shape.body->awake;
}

Vec3 VelocityOf(const Shape& shape) {
    return shape.IsLoose() ? FromBullet(shape.body->bullet.getLinearVelocity()) : Vec3{0};
}

void CopyPoints(const btPersistentManifold& manifold, ContactNotice& notice) {
    notice.pointCount = manifold.getNumContacts();
    for (int i = 0; i < notice.pointCount; ++i) {
        // Bullet's normal points from the second body to the first, which is what `first` should
        // see.
        const btManifoldPoint& point = manifold.getContactPoint(i);
        notice.points.at(i) = {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
    }
}

}  // namespace

void Contacts::DoubtCollisions() {
    for (Contact& contact : contacts) {
        if (!contact.notice.isOverlap) {
            // A sleeper's pair may not be collided again, and without this its contact would end
            // at the next report.
            contact.holds = IsAsleep(*contact.first) || IsAsleep(*contact.second);
        }
    }
}

btPersistentManifold* Contacts::Collide(Shape& solid, Shape& other) {
    if (!solid.volume.IsWithin(kContactMargin, other.volume)) {
        return nullptr;
    }
    Contact& contact = FindOrAdd(solid, other, false);
    // Two moving bodies meet here once from each side, and the solver must not get their manifold
    // twice. New contacts carry round 0, so `BeginRound` has to come before the first call.
    if (std::exchange(contact.round, round) == round) {
        return nullptr;
    }
    // The manifold is bound to the stored order of the shapes, which can be the reverse of the
    // arguments.
    narrowphase.Collide(*contact.first, *contact.second, *contact.manifold);
    if (contact.manifold->getNumContacts() == 0) {
        return nullptr;
    }
    // The solver has not yet acted on these velocities. Later substeps find the contact holding
    // and keep the ones from before the impact.
    if (!contact.holds) {
        contact.notice.relativeVelocity = VelocityOf(*contact.second) - VelocityOf(*contact.first);
    }
    contact.holds = true;
    CopyPoints(*contact.manifold, contact.notice);
    return contact.manifold;
}

void Contacts::FindOverlaps(const ShapeTree& tree, std::span<Shape* const> stirred) {
    for (Contact& contact : contacts) {
        // Where neither shape has stirred, the earlier answer still stands, and the search below
        // would not find the pair again.
        if (contact.notice.isOverlap && (contact.first->stirred || contact.second->stirred)) {
            contact.holds = false;
        }
    }
    for (Shape* shape : stirred) {
        tree.ForEachNear(shape->volume.Bounds().Grown(kOverlapMargin), [&](Shape& other) {
            if (ReportsOverlap(*shape, other) && shape->Meets(other) &&
                shape->volume.IsWithin(kOverlapMargin, other.volume)) {
                // Two stirred shapes find each other twice, which only sets the same flag again.
                FindOrAdd(*shape, other, true).holds = true;
            }
        });
    }
}

void Contacts::Drop(const Shape& shape) {
    for (auto contact = contacts.begin(); contact != contacts.end();) {
        const bool involved = contact->first == &shape || contact->second == &shape;
        contact = involved ? End(contact) : contact + 1;
    }
}

// Listeners may hide colliders and so drop contacts; the walk finds its place again by key when they have.
void Contacts::ReportAll() {
    ReportDropped();
    for (auto contact = contacts.begin(); contact != contacts.end();) {
        // The report may erase the contact, so its key is noted beforehand.
        const std::uint64_t key = contact->key;
        const std::size_t count = contacts.size();
        if (contact->holds) {
            Report(*contact);
        } else {
            End(contact);
        }
        ReportDropped();
        // An ended contact has lowered the count itself. The first key from `key + 1` on is the
        // next contact, whether or not this one still exists.
        contact = contacts.size() == count ? contact + 1 : FirstFrom(key + 1);
    }
}

// Most contacts are of things that lie about, with nobody listening; that holds until the scene's tree changes.
void Contacts::Report(Contact& contact) {
    const std::uint64_t treeVersion = World::Current().TreeVersion();
    // This mutes only the going on of a contact: it was reported before, so its end will still be
    // told.
    if (contact.unheardAt == treeVersion) {
        return;
    }
    const ContactPhase phase = std::exchange(contact.reported, true) ? ContactPhase::Stayed : ContactPhase::Began;
    reporting = true;
    // The contact is touched again only when nobody listened, as a listener may have erased or
    // moved it. A silent beginning proves nothing about who wants to hear that it stays.
    if (!contact.notice.Deliver(phase) && phase == ContactPhase::Stayed) {
        contact.unheardAt = treeVersion;
    }
    reporting = false;
}

// An end waits for a report under way, so that nobody hears of it before the beginning.
void Contacts::ReportDropped() {
    if (reporting) {
        return;
    }
    reporting = true;
    for (std::size_t i = 0; i < dropped.size(); ++i) {  // NOLINT(modernize-loop-convert): listeners add more.
        dropped[i].Deliver(ContactPhase::Ended);
    }
    dropped.clear();
    reporting = false;
}

Contacts::Place Contacts::FirstFrom(std::uint64_t key) {
    return std::ranges::lower_bound(contacts, key, {}, &Contact::key);
}

Contacts::Contact& Contacts::FindOrAdd(Shape& one, Shape& other, bool isOverlap) {
    Shape& first = one.id < other.id ? one : other;
    Shape& second = one.id < other.id ? other : one;
    // From the top: the older id, the younger id and the kind. Ids 3 and 5 give 3 in the upper
    // part and 10 below it for solids, or 11 for an overlap, so one pair can have both. The older
    // id has 31 bits.
    const std::uint64_t key = std::uint64_t{first.id} << 33U | std::uint64_t{second.id} << 1U | (isOverlap ? 1U : 0U);
    const auto place = FirstFrom(key);
    if (place != contacts.end() && place->key == key) {
        return *place;
    }
    const Contact contact{
        .key = key,
        .first = &first,
        .second = &second,
        .manifold = isOverlap ? nullptr : narrowphase.NewManifold(),
        .notice = {
            .first = {first.collider, first.owner}, .second = {second.collider, second.owner}, .isOverlap = isOverlap}};
    return *contacts.insert(place, contact);
}

Contacts::Place Contacts::End(Place contact) {
    // A contact that came and went between reports was never announced, so its end is not told
    // either.
    if (contact->reported) {
        dropped.push_back(contact->notice);
        dropped.back().pointCount = 0;
    }
    if (contact->manifold != nullptr) {
        narrowphase.Release(contact->manifold);
    }
    return contacts.erase(contact);
}

}  // namespace qh::physics
