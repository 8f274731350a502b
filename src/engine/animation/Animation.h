#pragma once

namespace qh {
class Animated;
class InverseKinematics;
}  // namespace qh

/// The calls with which the frame drives animation. Poses are worked out whether or not anything is drawn, since hands,
/// triggers and ragdolls depend on them.
namespace qh::animation {

/// Enlisted components take part for as long as they keep running.
void Enlist(Animated& animated);
void Enlist(InverseKinematics& solver);

/// Plays all clips, and then solves inverse kinematics.
void Animate();
/// Poses what has been shown since.
void CatchUp();

}  // namespace qh::animation
