#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace qh {
class Collider;
class Switcher;
struct Volume;
}  // namespace qh

namespace qh::playtest {

/// A way across the floor.
struct Route {
    std::vector<Vec3> corners;  ///< The last is the goal; she stands before the first.
    Ref<Switcher> closedDoor;   ///< The first door on the way that she has to open.
    float length = 0;           ///< Metres.
};

/// Where she can walk at this moment: a grid of how much room the colliders leave. A closed door counts as a way unless
/// it is locked.
class FloorMap {
public:
    using Goal = std::function<bool(Vec3 place)>;

    FloorMap();

    /// The best way from `start` to the nearest place that `isGoal` accepts.
    std::optional<Route> FindRoute(Vec3 start, const Goal& isGoal) const;

private:
    struct Cell {
        float room;         ///< Metres to the nearest obstacle; negative inside one.
        bool mess = false;  ///< Dirt or splinters, which she walks round when she can.
        int door = -1;      ///< Index into `doors`.
    };

    void CoverFloors(const std::vector<Ref<Collider>>& colliders);
    void Add(const Collider& collider);
    /// Visits the cells around a volume, with their distance to it.
    void ForEachNear(const Volume& volume, const std::function<void(Cell&, float)>& visit);

    int IndexOf(Vec3 place) const;
    Vec3 PlaceOf(int index) const;
    /// What a metre costs there, or nothing when she cannot step there from `from`.
    static std::optional<float> CostOfStep(const Cell& from, const Cell& to);
    Route RouteAlong(Vec3 start, const std::vector<int>& trail) const;
    bool IsShortcut(Vec3 from, Vec3 to) const;

    Vec3 origin{0};  ///< The place of the first cell.
    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;
    std::vector<Ref<Switcher>> doors;
};

}  // namespace qh::playtest
