#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Passes the contacts of its object's trigger volume on to callback lists.
class TriggerVolumeDelegate : public Component {
public:
    static void Describe(Description<TriggerVolumeDelegate>& volume);

    void TriggerEntered(Ref<Collider> other) override { onEnter.Invoke(other); }
    void TriggerStayed(Ref<Collider> other) override { onStay.Invoke(other); }
    void TriggerLeft(Ref<Collider> other) override { onExit.Invoke(other); }

    CallbackList<Ref<Collider>> onEnter;
    CallbackList<Ref<Collider>> onStay;
    CallbackList<Ref<Collider>> onExit;
};

}  // namespace qh
