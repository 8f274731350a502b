#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"
#include "support/TestRun.h"

namespace qh {

/// A run of the game, and the touches with which a test plays it. What the scene holds is up to the test.
class GameFixture : public testing::Test {
protected:
    static constexpr float kHandsTime = 0.6F;  ///< Seconds until her hands have done what a button asked for.

    explicit GameFixture(SimulationSettings settings = {}) : run(std::move(settings)) {}

    bool Shown(std::string_view path) const { return run.Object(path).IsActive(); }
    std::string Text(std::string_view path) const;
    Vec2 Middle(std::string_view element) const;
    void TapButton(std::string_view button, float thenWait = 0);

    /// Swipes until she looks that way. Degrees; a positive pitch is down.
    void Turn(float yaw, float pitch);
    void LookAt(Vec3 point);
    /// At the middle of its first collider, or at its origin when it has none.
    void LookAt(const SceneObject& object);
    void LookAt(std::string_view path) { LookAt(run.Object(path)); }

    /// Aims at the object and taps the action button.
    void Use(const SceneObject& object, float thenWait = kHandsTime);
    void Use(std::string_view path, float thenWait = kHandsTime) { Use(run.Object(path), thenWait); }

    /// These hold the joystick fully tilted.
    void Walk(Vec2 direction, float seconds);
    bool WalkUntil(const std::function<bool()>& done, float seconds = 10, Vec2 direction = {0, 1});
    /// In a straight line.
    void WalkTo(Vec3 place);
    void WalkTo(float x, float z) { WalkTo({x, 0, z}); }

    static PlayerController& Hands() { return *PlayerController::instance; }
    static FPSCharacterController& Walker() { return *Hands().Get<FPSCharacterController>(); }
    static Vec3 Position() { return Hands().GetTransform().Position(); }

    TestRun run;
};

}  // namespace qh
