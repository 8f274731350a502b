#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"
#include "support/TestRun.h"

namespace qh {

/// The shipped player and controls on a bare floor, at the origin and looking along +z.
class PlayerFixture : public testing::Test {
protected:
    void Start(const std::string& furniture = "") {
        run.Load(R"(
        - {template: templates/sound.yaml}
        - {template: templates/player.yaml}
        - {template: templates/panels/controls.yaml}
        - {name: Floor, position: [0, -1, 0], components: {BoxCollider: {size: [100, 2, 100]}}}
)" + furniture);
        run.StepSeconds(0.2F);
    }

    Vec2 Middle(std::string_view element) const { return run.Get<Rect>(element)->WorldPosition(); }

    void TapButton(std::string_view name) {
        ASSERT_TRUE(run.Object(name).IsActive()) << name;
        run.Tap(Middle(name));
    }

    /// Holds the joystick fully tilted.
    void Walk(Vec2 direction, float seconds) {
        const Vec2 middle = Middle("JoystickRing");
        TestRun::Press(middle);
        run.Step();
        TestRun::Move(middle + direction * 100.0F);
        run.StepSeconds(seconds);
        TestRun::Release(middle);
        run.Step();
    }

    static PlayerController& Hands() { return *PlayerController::instance; }
    static FPSCharacterController& Walker() { return *Hands().Get<FPSCharacterController>(); }
    static Vec3 Position() { return Hands().GetTransform().Position(); }

    TestRun run;
};

}  // namespace qh
