#pragma once

/// The two calls with which the frame drives the simulation.
namespace qh::physics {

/// Advances by one physics step, then reports the contacts.
void Simulate();
/// Has the moving bodies drawn between their last two poses.
void PlaceForDrawing();

}  // namespace qh::physics
