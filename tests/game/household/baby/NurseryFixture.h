#pragma once

#include "engine/physics/Collider.h"
#include "game/household/baby/Baby.h"
#include "game/player/PlayerFixture.h"

namespace qh {

/// The shipped house and baby, without a game controller. She acts only by touch.
class NurseryFixture : public PlayerFixture {
protected:
    static constexpr Vec3 kBeforeChair{-0.6F, 0, -0.3F};
    static constexpr Vec3 kBesideChair{-2.2F, 0, 1.5F};
    static constexpr Vec3 kBeforeTable{-2.5F, 0, 3};
    static constexpr Vec3 kBeforeCot{-3.8F, 0, 3};

    void StartNursery(const std::string& extras = "") {
        run.Load(R"(
        - {template: templates/sound.yaml}
        - {template: templates/services.yaml}
        - {template: templates/house.yaml}
        - {template: templates/figures/baby.yaml, position: [-0.6, 1, 1.54], rotation: [0, 180, 0]}
        - {template: templates/player.yaml, position: [-0.6, 0, -0.3]}
        - {template: templates/panels/controls.yaml}
        - name: Groups
          components:
            Groups: {groups: [{name: Button Put, objects: [PutButton]}, {name: Button Throw, objects: [ThrowButton]}]}
)" + extras);
        run.StepSeconds(0.2F);
    }

    /// Swipes until the crosshair is on `point`.
    void LookAt(Vec3 point) {
        constexpr Vec2 kSwipeStart{800, 420};
        constexpr float kLongestSwipe = 250;  // Pixels.
        constexpr float kPixelsPerDegree = 3;
        constexpr float kCloseEnough = 1.2F;  // Degrees. A shorter swipe would count as a tap.
        const Transform& eyes = *Walker().pivot;
        for (int swipe = 0; swipe < 40 && Angle(eyes.Forward(), point - eyes.Position()) > kCloseEnough; ++swipe) {
            const Vec3 wanted = EulerAngles(RotationFacing(point - eyes.Position()));
            const Vec3 off = wanted - EulerAngles(eyes.Rotation());
            const Vec2 turn{std::remainder(off.y, 360.0F), -std::remainder(off.x, 360.0F)};
            run.Drag(kSwipeStart, kSwipeStart + ClampLength(turn * kPixelsPerDegree, kLongestSwipe), 0.1F);
            run.StepSeconds(0.2F);
        }
    }

    void LookAt(std::string_view path) {
        const Ref<Collider> collider = run.Get<Collider>(path);
        LookAt(collider ? collider->WorldVolume().center : run.Object(path).GetTransform().Position());
    }

    void WalkTo(Vec3 place) {
        LookAt(place + kUp * Walker().pivot->Position().y);
        Walk({0, 1}, glm::length(Flattened(place - Position())) / Walker().speed);
    }

    /// Looks at the object, taps the action button and waits until her hands are done.
    void ActOn(std::string_view path) {
        LookAt(path);
        run.StepSeconds(0.1F);
        TapButton("ActButton");
        run.StepSeconds(0.4F);
    }

    static Baby& TheBaby() { return *Baby::instance; }
    static std::string_view Held() { return NameOf(Hands().currentItem); }
};

}  // namespace qh
