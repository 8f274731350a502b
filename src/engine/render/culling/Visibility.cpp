#include "engine/render/culling/Visibility.h"

#include <cmath>

namespace qh {
namespace {

constexpr int kMostDoorsInARow = 3;
constexpr float kDoorstep = 0.6F;     ///< Metres to either side of an opening at which its rooms are looked for.
constexpr float kLeastDepth = 0.01F;  ///< Metres ahead of the eye at which an opening is cut off.
constexpr float kRoomSized = 1.5F;  ///< Metres of half size from which a box counts as a room's shell or its fittings.
constexpr float kWallDepth = 0.5F;  ///< Metres that such a box may reach into the next room and not belong to it.
constexpr float kDoorLeafReach = 0.2F;  ///< Metres by which smaller things grow, so that a door is in both rooms.

/// The box that decides which rooms a thing is in.
Bounds Footprint(const Bounds& box) {
    const Vec3 half = box.HalfSize();
    const bool roomSized = half.x > kRoomSized && half.z > kRoomSized;
    const float growth = roomSized ? -kWallDepth : kDoorLeafReach;
    return Bounds::Around(box.Center(), half + Vec3(growth, kDoorLeafReach, growth));
}

}  // namespace

void Visibility::Look(const View& view, const FloorPlan& plan) {
    eye = view.eye;
    worldToClip = view.Matrix();
    screen = Frustum(worldToClip);

    rooms.clear();
    for (const Bounds& box : plan.rooms) {
        rooms.push_back({box, {}, {}});
    }
    if (RoomAt(eye) == nullptr) {
        rooms.clear();
    }
    for (Room& room : rooms) {
        if (room.box.Contains(eye)) {
            Enter(room, Frustum::kWholeScreen, plan, kMostDoorsInARow);
        }
    }
}

void Visibility::LookEverywhere() {
    screen = Frustum();
    rooms.clear();
}

bool Visibility::Sees(const Bounds& box, const Bounds& whole) const {
    if (!screen.Touches(box)) {
        return false;
    }
    const Bounds footprint = Footprint(whole);
    bool indoors = false;
    for (const Room& room : rooms) {
        if (room.box.Overlaps(footprint)) {
            indoors = true;
            if (!room.window.IsEmpty() && room.frustum.Touches(box)) {
                return true;
            }
        }
    }
    return !indoors;
}

void Visibility::Enter(Room& room, const Bounds& window, const FloorPlan& plan, int doorsLeft) {
    room.window.Include(window);
    room.frustum = Frustum(worldToClip, room.window);
    if (doorsLeft == 0) {
        return;
    }
    for (const Opening& opening : plan.openings) {
        const Vec3 local = glm::conjugate(opening.rotation) * (eye - opening.center);
        const Vec3 away = opening.rotation * kForward * (-Sign(local.z) * kDoorstep);
        // In a doorway the eye may be past the opening's plane and still in the room that it came from.
        const bool inDoorway = Bounds::Around({}, Vec3(opening.size * 0.5F, kDoorstep)).Contains(local);
        Room* next = nullptr;
        if (RoomAt(opening.center - away) == &room) {
            next = RoomAt(opening.center + away);
        } else if (inDoorway && RoomAt(opening.center + away) == &room) {
            next = RoomAt(opening.center - away);
        }
        if (next == nullptr) {
            continue;
        }
        const Bounds frame = inDoorway ? Frustum::kWholeScreen : WindowOf(opening);
        const Bounds narrowed{glm::max(window.low, frame.low), glm::min(window.high, frame.high)};
        if (!narrowed.IsEmpty()) {
            Enter(*next, narrowed, plan, doorsLeft - 1);
        }
    }
}

Visibility::Room* Visibility::RoomAt(Vec3 point) {
    for (Room& room : rooms) {
        if (room.box.Contains(point)) {
            return &room;
        }
    }
    return nullptr;
}

Bounds Visibility::WindowOf(const Opening& opening) const {
    const Mat4 toClip = worldToClip * Compose(opening.center, opening.rotation, Vec3(opening.size * 0.5F, 1));
    const std::array corners{toClip * Vec4(-1, -1, 0, 1), toClip * Vec4(-1, 1, 0, 1), toClip * Vec4(1, 1, 0, 1),
                             toClip * Vec4(1, -1, 0, 1)};
    Bounds window;
    const auto include = [&](const Vec4& clip) {
        const Vec3 point(Vec2(clip) / clip.w, 0);
        window.Include({point, point});
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4& from = corners[i];
        const Vec4& to = corners[(i + 1) % corners.size()];
        if (from.w >= kLeastDepth) {
            include(from);
        }
        if ((from.w >= kLeastDepth) != (to.w >= kLeastDepth)) {
            include(Lerp(from, to, FractionBetween(from.w, to.w, kLeastDepth)));
        }
    }
    return window;
}

}  // namespace qh
