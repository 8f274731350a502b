#pragma once

#include <vector>

#include "engine/render/View.h"
#include "engine/render/culling/Frustum.h"

namespace qh {

/// An open rectangle between two rooms.
struct Opening {
    Vec3 center;
    Quat rotation = kNoRotation;  ///< Its z axis leads through it.
    Vec2 size;
};

/// The rooms of a scene, and the ways to look from one into another.
struct FloorPlan {
    std::vector<Bounds> rooms;
    std::vector<Opening> openings;
};

/// Works out what one view can see: its own room, and other rooms as far as they show through openings.
class Visibility {
public:
    void Look(const View& view, const FloorPlan& plan);
    /// Sees everything, until the next `Look`.
    void LookEverywhere();

    /// What lies in no room, such as the outdoors, is only held against the edges of the screen.
    bool Sees(const Bounds& box) const { return Sees(box, box); }
    /// For a piece of something larger, which decides the rooms that it is in.
    bool Sees(const Bounds& box, const Bounds& whole) const;

private:
    struct Room {
        Bounds box;
        Bounds window;  ///< The part of the screen that it shows in; empty when it does not.
        Frustum frustum;
    };

    void Enter(Room& room, const Bounds& window, const FloorPlan& plan, int doorsLeft);
    Room* RoomAt(Vec3 point);
    Bounds WindowOf(const Opening& opening) const;

    Vec3 eye;
    Mat4 worldToClip{1};
    Frustum screen;
    std::vector<Room> rooms;  ///< Empty while the eye is in none of them.
};

}  // namespace qh
