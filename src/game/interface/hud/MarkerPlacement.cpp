/*
 * Works out a marker's pose from its arguments alone. It first places the marker as if the target
 * were ahead, then blends that pose into one at the side of the canvas as the target turns away
 * from the view, where its projection is of little use.
 */
#include "game/interface/hud/MarkerPlacement.h"

#include <algorithm>
#include <cmath>

namespace qh {
namespace {

constexpr float kEdgeMargin = 10;   ///< Canvas units.
constexpr float kEdgeStretch = 5;   ///< Canvas units.
constexpr float kTurnsFrom = 0.9F;  ///< Of the way to the edge, where it starts to point outwards.
constexpr float kLostFrom = 1.2F;   ///< Of the way to the edge.

/// Cosines of the angle from the view.
constexpr float kAhead = 0.16F;
constexpr float kBeside = 0.03F;
constexpr float kBehind = 0.01F;

Quat Turned(float degrees) {
    return AngleAxis(degrees, kForward);
}

MarkerPose AtSide(bool left, Vec2 size) {
    return {{left ? kEdgeMargin : size.x - kEdgeMargin, size.y / 2}, Turned(left ? 0 : 180)};
}

}  // namespace

MarkerPose PlaceMarker(const Sighting& target, Vec2 canvasSize, float restAngle, bool stickToEdge) {
    const Vec2 half = canvasSize / 2.0F;
    Vec2 offset = target.viewport * canvasSize - half;
    // 1 is the line `kEdgeMargin` inside the edge: on a canvas 1000 wide, an offset of 245 is 245
    // / 490 = 0.5.
    const Vec2 shares = glm::abs(offset) / (half - kEdgeMargin);
    const float outwards = std::max(shares.x, shares.y);

    Quat rotation = Turned(restAngle);
    if (stickToEdge) {
        if (outwards >= 1) {
            // Pulls the marker back along its line from the centre: at a width of 1000, an offset
            // of 980 is halved to about 492.
            offset *= canvasSize / (canvasSize - kEdgeStretch) / outwards;
        }
        const Quat pointing = Turned(Degrees(std::atan2(-offset.y, -offset.x)));
        rotation = Lerp(rotation, pointing, FractionBetween(kTurnsFrom, 1, outwards));
    }

    const MarkerPose side = AtSide(target.onTheLeft, canvasSize);
    // A facing of 0.095 lies midway and mixes both poses equally.
    const float ahead = FractionBetween(kBeside, kAhead, target.facing);
    const bool behind = outwards > kLostFrom || target.facing < kBehind;
    const Vec2 position = behind && !stickToEdge ? canvasSize * 2.0F : Lerp(side.position, offset + half, ahead);
    return {position, Lerp(side.rotation, rotation, ahead)};
}

}  // namespace qh
