/*
 * Waits for the space key, then copies `original` just ahead of the spawn point with a random
 * rotation and pushes it forward. Both references must be set before the first press.
 */
#include "game/core/debug/Spawner.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/Random.h"

namespace qh {
namespace {

constexpr float kAhead = 0.5F;  ///< Metres.
constexpr float kPush = 2;      ///< Newtons.
constexpr float kFullTurn = 360;

}  // namespace

REGISTER_COMPONENT(Spawner);

void Spawner::Describe(Description<Spawner>& spawner) {
    spawner.Field("spawnPoint", &Spawner::spawnPoint).Field("original", &Spawner::original);
}

void Spawner::Frame() {
    if (!Input::KeyWentDown(Key::Space)) {
        return;
    }
    // Each axis gets its own random angle: values of 0.25, 0.5 and 0 give 90, 180 and 0 degrees.
    const Vec3 angles = Vec3{Random::Value(), Random::Value(), Random::Value()} * kFullTurn;
    const auto copy = Copy(*original, spawnPoint->Position() + spawnPoint->Forward() * kAhead, Euler(angles));
    // A copy without a body is still placed, but gets no push.
    if (const auto body = copy->Get<Body>()) {
        body->AddForce(spawnPoint->Forward() * kPush);
    }
}

}  // namespace qh
