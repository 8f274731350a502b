/*
 * Stops game time while a panel is enabled, and counts down in real time until it may be closed.
 */
#include "game/days/tutorials/PausingPanel.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kCoolDown = 0.8F;  ///< Real seconds.

}  // namespace

void PausingPanel::Describe(Description<PausingPanel>& panel) {
    panel.Field("anim", &PausingPanel::anim);
}

void PausingPanel::Enabled() {
    Time::SetScale(0);
    coolDown = kCoolDown;
}

void PausingPanel::Frame() {
    if (coolDown > 0) {
        // Game time stands still here, so only the real delta can run the cool-down out.
        coolDown -= Time::RealDelta();
    }
}

void PausingPanel::Disabled() {
    Time::SetScale(1);
    // Called once time runs again, so listeners find the game unpaused.
    onHided();
}

void PausingPanel::Open() {
    Object().SetActive(true);
    coolDown = kCoolDown;
}

}  // namespace qh
