#pragma once

#include "engine/services/Haptics.h"
#include "game/core/scene/MonoSingleton.h"

namespace qh {

/// Vibrates, when the device can and the player has not switched it off.
class Haptic : public MonoSingleton<Haptic> {
public:
    static void Describe(Description<Haptic>& haptic);

    void Init() override;
    void Disabled() override;

    void Play(HapticPattern type) const;
    void Switch() { SetState(!active); }
    void SetState(bool state);

    bool supported = false;
    bool active = true;
};

}  // namespace qh
