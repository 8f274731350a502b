/*
 * Walks her along routes over the floor map and opens the closed doors on them. WalkTo seeks a
 * fresh route in each round and either opens the door that it names or lets Follow walk its
 * corners. Follow steers and swipes once per frame and gives up when she stops getting nearer,
 * upon which the next round plans again from where she stands.
 */
#include "playtest/skills/Walking.h"

#include <fmt/format.h>

#include "game/player/interfaces/Switcher.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Sight.h"

namespace qh::playtest {
namespace {

// Metres.
constexpr float kAtCorner = 0.15F;
constexpr float kAtGoal = 0.04F;
constexpr float kNear = 0.5F;
constexpr float kWithinReach = 2;
constexpr float kLastStretch = 2.5F;  ///< On which she already turns to what she has come for.
constexpr float kLookAhead = 6;
constexpr float kLeastProgress = 0.05F;

// Seconds.
constexpr float kBlockedAfter = 0.8F;
constexpr float kLongestHold = 8;  ///< By a dock, a take or a lesson's turn of the view.
constexpr float kDoorSwing = 0.6F;

constexpr float kEasing = 0.6F;       ///< Of the remaining way per frame, at most.
constexpr float kWalkingGaze = 0.2F;  ///< The slope at which she looks down while she walks.
constexpr int kMostRoutes = 6;

/// False when something has kept her from getting on.
bool Follow(Pilot& pilot, const Route& route, Vec3 interest) {
    for (const Vec3& corner : route.corners) {
        // The last corner is told by its address, so the loop must go over references and not
        // copies.
        const float tolerance = &corner == &route.corners.back() ? kAtGoal : kAtCorner;
        // The best distance so far. Only a gain of more than 5 cm on it restarts the clock: from 2
        // m, 1.94 m counts and 1.96 m does not. After 0.8 s without one she is taken to be
        // blocked.
        float nearest = mother::DistanceTo(corner);
        double progressedAt = Pilot::Now();
        while (mother::DistanceTo(corner) > tolerance) {
            const Vec3 ahead = Flattened(corner - mother::Feet());
            SteerBy(pilot, ahead);
            const bool isArriving = mother::DistanceTo(route.corners.back()) < kLastStretch;
            // On the way she looks at a point 6 m ahead and 1.2 m below her eyes.
            SwipeToward(pilot,
                        isArriving ? interest : mother::Eye() + (Normalized(ahead) - kUp * kWalkingGaze) * kLookAhead);
            pilot.Frame();

            if (mother::DistanceTo(corner) < nearest - kLeastProgress) {
                nearest = mother::DistanceTo(corner);
                progressedAt = Pilot::Now();
            } else if (Pilot::Now() > progressedAt + kBlockedAfter) {
                return false;
            }
        }
    }
    return true;
}

/// Lives while she goes to a door's handle. The way there must not lead through a closed door again.
class GoingToDoor {
public:
    GoingToDoor() { isUnderWay = true; }
    // A copy would clear the flag when it is destroyed, while the original is still under way.
    GoingToDoor(const GoingToDoor&) = delete;
    GoingToDoor& operator=(const GoingToDoor&) = delete;
    ~GoingToDoor() { isUnderWay = false; }

    // Shared by all calls, so that a WalkTo that runs within OpenDoor sees it.
    inline static bool isUnderWay = false;
};

void OpenDoor(Pilot& pilot, const Switcher& handle) {
    const GoingToDoor going;
    const Ref<const Switcher> kept = handle;
    AimAt(pilot, kept->Object());
    pilot.Shot("open " + kept->Object().name);
    Act(pilot);
    pilot.Expect([kept] { return kept->isOn; }, 1, kept->Object().name + " to open");
    // The door counts as on before it has swung, and the next route is sought only after this
    // wait.
    pilot.Wait(kDoorSwing);
}

}  // namespace

void SteerBy(Pilot& pilot, Vec3 offset) {
    const FPSCharacterController& walker = mother::Walker();
    const Vec3 local = walker.GetTransform().DirectionToLocal(offset);
    const float stride = walker.speed * walker.speedMult * pilot.FrameSeconds();
    // The tilt is the eased offset as a share of a full stride. With a stride of 5 cm, an offset
    // of 2 cm gives 0.24, while 1 m gives 12, which the thumbs cut to 1. It lasts for one frame,
    // so callers steer anew before each.
    pilot.thumbs.Tilt(Vec2(local.x, local.z) * kEasing / stride);
}

// Doors and blocked walks share the same six rounds. When she already stands at a goal, she
// returns at once without turning to `interest`.
bool WalkTo(Pilot& pilot, const FloorMap::Goal& isGoal, Vec3 interest) {
    Vec3 goal{0};
    for (int routes = 0; routes < kMostRoutes; ++routes) {
        GetReady(pilot);
        if (isGoal(Flattened(mother::Feet()))) {
            return true;
        }
        const std::optional<Route> route = FloorMap().FindRoute(mother::Feet(), isGoal);
        // While she is on her way to a handle, a route through another closed door counts as no
        // way, or opening doors could nest without end.
        if (!route || (route->closedDoor && GoingToDoor::isUnderWay)) {
            return false;
        }
        goal = route->corners.back();
        // The route itself is not walked here. OpenDoor brings her to the handle, and the next
        // round plans from there.
        if (route->closedDoor) {
            OpenDoor(pilot, *route->closedDoor);
        } else if (Follow(pilot, *route, interest)) {
            return true;
        }
    }
    pilot.Fail(fmt::format("something blocks her way to x {:.1f}, z {:.1f}", goal.x, goal.z));
}

void WalkTo(Pilot& pilot, Vec3 place) {
    const auto isThere = [place](Vec3 at) { return glm::length(Flattened(place - at)) < kNear; };
    // Together with the offset added below, this is a point at eye height beyond the place: for
    // one 3 m away, 9 m ahead. She so looks onward as she arrives, not at the floor.
    const Vec3 beyond = mother::Eye() + Normalized(Flattened(place - mother::Feet())) * kLookAhead;
    if (!WalkTo(pilot, isThere, beyond + Flattened(place - mother::Feet()))) {
        pilot.Fail(fmt::format("no way leads to x {:.1f}, z {:.1f}", place.x, place.z));
    }
}

// Plans a route without taking it; one that leads through a closed door counts too. Her present
// eye height is carried over to each place tried.
bool CanGetNear(Vec3 point) {
    const Vec3 eyeAboveFeet = mother::Eye() - mother::Feet();
    const auto isNear = [&](Vec3 at) {
        return glm::length(Flattened(point - at)) < kWithinReach && IsClearShot(at + eyeAboveFeet, point, 0, kNear);
    };
    return FloorMap().FindRoute(mother::Feet(), isNear).has_value();
}

// The tilt is given in every frame, as the thumbs forget it after each. Standing up and getting
// the controls back have a limit of 8 s each.
void GetReady(Pilot& pilot) {
    const double deadline = Pilot::Now() + kLongestHold;
    while (mother::IsSeated() && Pilot::Now() < deadline) {
        pilot.thumbs.Tilt({0, -1});
        pilot.Frame();
    }
    pilot.Expect([] { return mother::IsFree() && !mother::IsSeated(); }, kLongestHold, "the controls to be hers again");
}

}  // namespace qh::playtest
