/*
 * Keeps one watch for each added collider and brings its shape up to date only when somebody asks.
 * Adding or changing a collider merely leaves a mark; `Synced` then goes through the watches and
 * lets `Refresh` reread the marked or moved ones, which updates the tree, wakes sleeping things
 * nearby and lists the shape as stirred. `FindOverlaps` uses that list up. A shape and its watch
 * find each other through `slot`, which must equal the watch's index at all times.
 */
#include "engine/physics/world/Space.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/physics/Body.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/world/RigidBody.h"
#include "engine/scene/Transform.h"

namespace qh::physics {
namespace {

// Each layer takes one bit of a 32-bit mask.
constexpr std::size_t kMostLayers = 32;

/// Whether something loose could lie on it.
bool CanSupport(const Shape& shape) {
    // A shape without a leaf counts as new in `Refresh`, so nothing can be resting on it yet.
    return shape.leaf != nullptr && (shape.IsFixed() || shape.IsLoose());
}

// Keeps `solids` of a body to exactly those of its shapes that are not triggers. The early return
// keeps a shape that is read again unchanged from being listed twice.
void SetBody(Shape& shape, RigidBody* body, bool isTrigger) {
    if (shape.body == body && shape.isTrigger == isTrigger) {
        return;
    }
    if (shape.body != nullptr && std::erase(shape.body->solids, &shape) > 0) {
        shape.body->stale = true;
    }
    shape.body = body;
    shape.isTrigger = isTrigger;
    if (body != nullptr && !isTrigger) {
        // The body is not marked stale here; `Refresh` does that once the shape has its new
        // volume.
        body->solids.push_back(&shape);
    }
}

// Needs a shape with a body. With a mover, the refuge is the upper end of its capsule's core: a
// centre at height 1 with a half core of 0.5 gives 1.5. A simulated body without a mover keeps the
// refuge it has.
void NoteRefuge(const Shape& solid) {
    if (solid.carrier) {
        const Volume capsule = solid.carrier->WorldVolume();
        solid.body->refuge = capsule.center + kUp * capsule.halfCore.y;
    } else if (solid.body->kinematic) {
        solid.body->refuge.reset();
    }
}

}  // namespace

void Space::Add(Collider& collider) {
    Shape& shape = *collider.shape;
    // The slot is taken before the watch is appended, so it is the index that the watch is about
    // to get. The new watch starts with `reconsider` set, and so the next `Synced` reads the
    // settings and puts the shape in the tree.
    shape = {.collider = collider, .id = ++lastId, .slot = watches.size()};
    watches.push_back({.transform = &collider.GetTransform(), .shape = &shape});
    reconsiderPending = true;
}

void Space::Remove(Shape& shape) {
    if (CanSupport(shape)) {
        // Comes first, while the shape still has the body and layers by which `Meets` judges.
        WakeAround(shape, std::array{shape.volume});
    }
    // The last watch fills the gap: taking slot 1 out of four moves the watch from slot 3 to slot
    // 1. If the shape is itself the last, these lines write its own slot back, so `kNoSlot` has to
    // be set after them.
    watches[shape.slot] = watches.back();
    watches[shape.slot].shape->slot = shape.slot;
    watches.pop_back();
    shape.slot = Shape::kNoSlot;
    if (shape.stirred) {
        std::erase(stirred, &shape);
    }
    tree.Remove(shape);
    SetBody(shape, nullptr, shape.isTrigger);
    contacts.Drop(shape);
    contacts.ReportDropped();
}

void Space::Reconsider(const Shape& shape) {
    watches[shape.slot].reconsider = true;
    reconsiderPending = true;
}

void Space::ReconsiderWithin(const SceneObject& object) {
    object.ForEachWithin(Hidden::Skip, [](const SceneObject& within) {
        for (const auto& component : within.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                collider->Changed();
            }
        }
    });
}

void Space::Forget(const RigidBody& body) {
    for (Watch& watch : watches) {
        if (watch.shape->body == &body) {
            // Cleared directly and not through `SetBody`, so that the later rereading does not
            // reach into the forgotten body.
            watch.shape->body = nullptr;
            watch.reconsider = true;
            reconsiderPending = true;
        }
    }
}

ShapeTree& Space::Synced() {
    if (reconsiderPending || syncedMarks != Transform::StaleMarks()) {
        // Read first, so that whatever goes stale or asks to be reconsidered meanwhile is caught up next time.
        reconsiderPending = false;
        syncedMarks = Transform::StaleMarks();
        for (Watch& watch : watches) {
            // The shared count of marks only tells that some transform has changed; the version
            // tells whether it was this one.
            if (watch.reconsider || watch.version != watch.transform->Version()) {
                Refresh(watch);
            }
        }
    }
    // Outside the condition, because `Remove` changes the tree without setting
    // `reconsiderPending`.
    tree.Balance();
    return tree;
}

// Taking over the version keeps the next `Synced` from treating the simulation's own move as one
// by the game. The volume and the tree are not touched here.
void Space::AcceptMove(Shape& shape) {
    Watch& watch = watches[shape.slot];
    watch.version = watch.transform->Version();
    Stir(shape);
}

void Space::FindOverlaps() {
    contacts.FindOverlaps(Synced(), stirred);
    for (Shape* shape : stirred) {
        // The flag has to go together with the list entry, or `Stir` would never list the shape
        // again.
        shape->stirred = false;
    }
    stirred.clear();
}

// Bits are given out in the order in which names are first asked for: the third name has index 2
// and gets bit value 4. Names are never taken out, so masks already handed out stay valid.
std::uint32_t Space::LayerBit(std::string_view name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(layers, name) - layers.begin());
    // An unknown name gives an index equal to the number of layers, so this is reached only when
    // all 32 are taken and the name is not among them.
    if (index == kMostLayers) {
        throw std::length_error("there are too many layers");
    }
    if (index == layers.size()) {
        layers.emplace_back(name);
    }
    return 1U << index;
}

void Space::Refresh(Watch& watch) {
    Shape& shape = *watch.shape;
    watch.version = watch.transform->Version();
    const Volume volume = shape.collider->WorldVolume();
    // A transform can change and leave the volume equal, as when it is moved and put back.
    if (!watch.reconsider && volume == shape.volume) {
        return;
    }
    const bool isNew = shape.leaf == nullptr;
    // A fixed shape that has only moved, as a figure's limb does in every frame, wakes what was near it before and
    // what is near it now. Waking only sets a flag, so one walk over both does the same as two.
    const bool onlyMoved = !watch.reconsider && !isNew && shape.IsFixed();
    if (onlyMoved) {
        WakeAround(shape, std::array{shape.volume, volume});
    } else if (CanSupport(shape)) {
        // Wakes what lay on the old volume, under the old settings, before `ReadSettings` replaces
        // them.
        WakeAround(shape, std::array{shape.volume});
    }
    if (std::exchange(watch.reconsider, false)) {
        ReadSettings(shape);
    }
    shape.volume = volume;
    tree.Update(shape);
    Stir(shape);
    // `IsFixed` is asked again because `ReadSettings` may have changed the answer. A new shape
    // wakes nothing.
    if (!onlyMoved && !isNew && shape.IsFixed()) {
        WakeAround(shape, std::array{volume});
    }
    if (shape.body != nullptr && !shape.isTrigger) {
        shape.body->stale = true;
        NoteRefuge(shape);
    }
}

void Space::ReadSettings(Shape& shape) {
    const Collider& collider = *shape.collider;
    const Ref<Body> body = collider.AttachedBody();
    shape.carrier = collider.Object().GetInParents<CapsuleMover>();
    shape.isCarried = static_cast<bool>(shape.carrier);
    // The body's object owns the shape; without a body the mover's does, and without either there
    // is no owner.
    const Ref<Component> holder = body ? Ref<Component>(body) : Ref<Component>(shape.carrier);
    const Ref<SceneObject> owner = holder ? &holder->Object() : nullptr;
    if (shape.leaf != nullptr && owner != shape.owner) {
        contacts.Drop(shape);
    }
    shape.owner = owner;
    SetBody(shape, body ? &body->Record() : nullptr, collider.isTrigger);
    shape.layerBit = LayerBit(collider.Object().layer);
    shape.ignoredLayerBits = 0;
    for (const std::string& layer : collider.ignoredLayers) {
        shape.ignoredLayerBits |= LayerBit(layer);
    }
}

void Space::Stir(Shape& shape) {
    if (!std::exchange(shape.stirred, true)) {
        stirred.push_back(&shape);
    }
}

void Space::WakeAround(const Shape& shape, std::span<const Volume> volumes) const {
    Bounds near;
    for (const Volume& volume : volumes) {
        near.Include(volume.Bounds().Grown(kContactMargin));
    }
    // The bounds span all the volumes and the space between them. For a move from x = 0 to x = 10,
    // a thing at x = 5 is found here too, but the test against each volume leaves it asleep.
    tree.ForEachNear(near, [&](const Shape& other) {
        if (!other.IsLoose() || other.body->awake || !shape.Meets(other)) {
            return;
        }
        const auto touches = [&other](const Volume& volume) { return volume.IsWithin(kContactMargin, other.volume); };
        if (std::ranges::any_of(volumes, touches)) {
            other.body->Wake();
        }
    });
}

}  // namespace qh::physics
