/*
 * Lays a grid over the floor, fills it from the colliders of the moment, and searches it for the
 * cheapest walk. The constructor sizes the grid first, as adding a collider writes into the cells
 * near it: less room, mess, or a closed door. A search then spreads from the start over the cells,
 * and its trail is straightened into corners. The map does not follow later changes, so once a
 * door opens or a thing moves, only a new map knows of it.
 */
#include "playtest/skills/FloorMap.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"
#include "engine/scene/World.h"
#include "game/household/needs/Splinters.h"
#include "game/household/objects/Dirty.h"
#include "game/player/interfaces/InteractableDoor.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

// Metres.
constexpr float kCellSize = 0.2F;
// A step into a cell with this much room cannot cross a thin wall, because the longest step, a
// diagonal, is only 0.28 m.
constexpr float kLeastRoom = 0.42F;  ///< Her radius, and a little.
constexpr float kAmpleRoom = 0.65F;
constexpr float kStepHeight = 0.1F;
constexpr float kHerHeight = 2.4F;
constexpr float kSmallThing = 0.8F;  ///< Across; she walks through bodies that are smaller.
constexpr float kLowestDoor = 2;

// What a metre costs more than on a free floor.
constexpr float kSqueezeCost = 1;
// A metre through mess costs 5 in all, so she prefers any free way round that is less than 5 m
// long.
constexpr float kMessCost = 4;

constexpr std::array<glm::ivec2, 8> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

bool StopsHer(const Collider& collider, const Bounds& bounds) {
    const Ref<Body> body = collider.AttachedBody();
    // The size is the diagonal of the bounds: a kinematic cube with sides of 0.5 m measures 0.87 m
    // and stops her, one of 0.4 m measures 0.69 m and does not. Without a body, size does not
    // matter.
    return bounds.high.y > kStepHeight && bounds.low.y < kHerHeight &&
           (!body || (body->IsKinematic() && glm::length(bounds.Size()) > kSmallThing));
}

/// The handle of the closed and unlocked door that the collider belongs to, or none.
Ref<Switcher> HandleOf(const Collider& collider, const Bounds& bounds) {
    const Ref<InteractableDoor> door = collider.Object().GetInParents<InteractableDoor>();
    // Without a handle from here, Add treats the collider like any other obstacle, which is how a
    // locked door blocks the way.
    if (!door || !door->closed || bounds.Size().y < kLowestDoor) {
        return nullptr;
    }
    const Ref<Switcher> handle = door->Object().GetInChildren<Switcher>();
    return handle && !handle->locked ? handle : nullptr;
}

/// Whether two places lie on different sides of the closed door that the handle opens.
bool IsAcross(const Switcher& handle, Vec3 from, Vec3 to) {
    const Transform& hinge = handle.Object().GetInParents<InteractableDoor>()->Object().Parent()->GetTransform();
    // The sign of z in the frame of the door's parent tells the side: 0.3 and -1.2 lie across, 0.3
    // and 1.2 do not.
    const auto side = [&hinge](Vec3 place) { return hinge.DirectionToLocal(place - hinge.Position()).z > 0; };
    return side(from) != side(to);
}

}  // namespace

FloorMap::FloorMap() {
    const std::vector<Ref<Collider>> colliders = FindAll<Collider>();
    CoverFloors(colliders);
    for (const Ref<Collider>& collider : colliders) {
        if (collider->IsRunning() && !collider->Object().IsWithin(mother::Hands().Object())) {
            Add(*collider);
        }
    }
}

void FloorMap::CoverFloors(const std::vector<Ref<Collider>>& colliders) {
    // Starting from her feet keeps her own place on the grid even when no floor is found.
    Bounds floors{mother::Feet(), mother::Feet()};
    for (const Ref<Collider>& collider : colliders) {
        if (collider->Object().tag == "Floor") {
            floors.Include(collider->Bounds());
        }
    }
    origin = Flattened(floors.low);
    columns = static_cast<int>(floors.Size().x / kCellSize) + 1;
    rows = static_cast<int>(floors.Size().z / kCellSize) + 1;
    cells.assign(static_cast<size_t>(columns) * rows, {.room = kAmpleRoom});
}

void FloorMap::Add(const Collider& collider) {
    const Volume volume = collider.WorldVolume();
    const Bounds bounds = volume.Bounds();
    if (collider.IsTrigger()) {
        if (collider.Get<Dirty>() || collider.Get<Splinters>()) {
            ForEachNear(volume, [](Cell& cell, float distance) { cell.mess |= distance < kLeastRoom; });
        }
    } else if (const Ref<Switcher> handle = HandleOf(collider, bounds)) {
        const int door = static_cast<int>(doors.size());
        // The cells keep their room, which is what lets a search pass through this door.
        doors.push_back(handle);
        ForEachNear(volume,
                    [door](Cell& cell, float distance) { cell.door = distance < kLeastRoom ? door : cell.door; });
    } else if (StopsHer(collider, bounds)) {
        ForEachNear(volume, [](Cell& cell, float distance) { cell.room = std::min(cell.room, distance); });
    }
}

void FloorMap::ForEachNear(const Volume& volume, const std::function<void(Cell&, float)>& visit) {
    const Bounds near = volume.Bounds().Grown(kAmpleRoom);
    const int first = IndexOf(near.low);
    const int last = IndexOf(near.high);
    // Level with the middle of the volume, within her height, so that the gap is measured across
    // the floor and not up to the thing.
    const Vec3 level = kUp * Clamp(volume.center.y, 0, kHerHeight);
    // The two indexes hold opposite corners: with 50 columns, 103 and 207 span rows 2 to 4 and
    // columns 3 to 7.
    for (int row = first / columns; row <= last / columns; ++row) {
        for (int column = first % columns; column <= last % columns; ++column) {
            const int index = row * columns + column;
            visit(cells[index], volume.GapTo(PlaceOf(index) + level).distance);
        }
    }
}

int FloorMap::IndexOf(Vec3 place) const {
    // A place off the grid gets the nearest cell at its edge, so the index is valid for any place.
    const glm::ivec3 steps = glm::round((place - origin) / kCellSize);
    return std::clamp(steps.z, 0, rows - 1) * columns + std::clamp(steps.x, 0, columns - 1);
}

Vec3 FloorMap::PlaceOf(int index) const {
    return origin + Vec3(index % columns, 0, index / columns) * kCellSize;
}

std::optional<float> FloorMap::CostOfStep(const Cell& from, const Cell& to) {
    // A dock or a seat can leave her in a tight place, from which only steps towards the open lead.
    if (to.room < kLeastRoom && to.room <= from.room) {
        // From 0.2 m of room she may step to 0.3 m, but not back, nor on to another 0.2 m.
        return std::nullopt;
    }
    return 1 + (to.room < kAmpleRoom ? kSqueezeCost : 0) + (to.mess ? kMessCost : 0);
}

std::optional<Route> FloorMap::FindRoute(Vec3 start, const Goal& isGoal) const {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    std::vector<float> costs(cells.size(), std::numeric_limits<float>::max());
    std::vector<int> cameFrom(cells.size(), -1);
    costs[IndexOf(start)] = 0;
    frontier.emplace(0.0F, IndexOf(start));

    while (!frontier.empty()) {
        const auto [cost, index] = frontier.top();
        frontier.pop();
        // A cell is queued again whenever a cheaper way to it turns up; the dearer entries left
        // behind are dropped here.
        if (cost > costs[index]) {
            continue;
        }
        // Asked when a cell leaves the queue, not when it enters, for only then is its cost final
        // and the first goal the cheapest. She may not end in a tight place or beside a closed
        // door.
        if (cells[index].room >= kLeastRoom && cells[index].door < 0 && isGoal(PlaceOf(index))) {
            std::vector<int> trail;
            for (int step = index; step >= 0; step = cameFrom[step]) {
                trail.push_back(step);
            }
            std::ranges::reverse(trail);
            return RouteAlong(start, trail);
        }
        for (const glm::ivec2& offset : kNeighbours) {
            const glm::ivec2 at = glm::ivec2(index % columns, index / columns) + offset;
            if (at.x < 0 || at.x >= columns || at.y < 0 || at.y >= rows) {
                continue;
            }
            const int next = at.y * columns + at.x;
            const std::optional<float> perMetre = CostOfStep(cells[index], cells[next]);
            const float total = cost + perMetre.value_or(0) * glm::length(Vec2(offset)) * kCellSize;
            if (perMetre && total < costs[next]) {
                costs[next] = total;
                cameFrom[next] = index;
                frontier.emplace(total, next);
            }
        }
    }
    return std::nullopt;
}

Route FloorMap::RouteAlong(Vec3 start, const std::vector<int>& trail) const {
    Route route;
    Vec3 corner = Flattened(start);
    const Vec3 goal = PlaceOf(trail.back());
    for (size_t i = 0; i < trail.size(); ++i) {
        // Beside a closed door is no way through it.
        const int door = cells[trail[i]].door;
        if (door >= 0 && !route.closedDoor && IsAcross(*doors[door], start, goal)) {
            route.closedDoor = doors[door];
        }
        // A corner falls on the last cell before the straight line from the previous corner fails.
        // The cell she starts in is passed over unless it is also the goal, so a route has at
        // least one corner.
        if (i + 1 == trail.size() || (i > 0 && !IsShortcut(corner, PlaceOf(trail[i + 1])))) {
            route.length += glm::distance(corner, PlaceOf(trail[i]));
            corner = route.corners.emplace_back(PlaceOf(trail[i]));
        }
    }
    return route;
}

bool FloorMap::IsShortcut(Vec3 from, Vec3 to) const {
    const Cell& start = cells[IndexOf(from)];
    const Cell& end = cells[IndexOf(to)];
    // A leg needs 0.535 m of room, or only as much as its tighter end has; otherwise no leg could
    // leave a narrow place.
    const float roomNeeded = std::min({start.room, end.room, (kLeastRoom + kAmpleRoom) / 2});
    // Samples lie at most 0.1 m apart: 0.45 m is cut into 5 parts, with 4 checks between the ends.
    const int samples = static_cast<int>(glm::distance(from, to) / (kCellSize / 2)) + 1;
    for (int sample = 1; sample < samples; ++sample) {
        const Cell& cell = cells[IndexOf(Lerp(from, to, static_cast<float>(sample) / static_cast<float>(samples)))];
        if (cell.room < roomNeeded || (cell.mess && !start.mess && !end.mess)) {
            return false;
        }
    }
    return true;
}

}  // namespace qh::playtest
