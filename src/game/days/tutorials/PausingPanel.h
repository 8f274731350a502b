#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qh {

class Animator;

/// A panel that stops the game while it is shown, and cannot be closed by a tap that was meant for the game.
class PausingPanel : public Component, public AnimationEventReceiver {
public:
    static void Describe(Description<PausingPanel>& panel);

    void Enabled() override;
    void Frame() override;
    void Disabled() override;
    void OnAnimationEvent(const AnimationEvent& event) override { OnEvent(event); }

    virtual void OnEvent(const AnimationEvent& event) = 0;

    Ref<Animator> anim;  ///< Its trigger "Hide" starts a clip that ends with the event "Hided".
    Callback<> onHided;
    float coolDown = 0;  ///< Real seconds until it may be closed.

protected:
    /// Also starts the cool-down of a panel that is open already.
    void Open();
};

}  // namespace qh
