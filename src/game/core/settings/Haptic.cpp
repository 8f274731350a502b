/*
 * Passes vibration requests to the platform's motor when two flags allow it: the device's support
 * and the player's stored choice, both read in `Init`. `SetState` changes the flag and the store
 * together, so the next `Init` finds the same choice.
 */
#include "game/core/settings/Haptic.h"

#include "engine/data/Description.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"

namespace qh {
namespace {

constexpr const char* kEnabledKey = "HapticEnabled";

}  // namespace

REGISTER_COMPONENT(Haptic);

void Haptic::Describe(Description<Haptic>& haptic) {
    haptic.Method("Switch", &Haptic::Switch).Method("SetState", &Haptic::SetState);
}

void Haptic::Init() {
    MonoSingleton::Init();
    Haptics& motor = Platform::Current().GetHaptics();
    motor.Initialize();
    // With nothing stored the default of 1 switches vibration on; a stored value other than 1
    // means off.
    active = Store::GetInt(kEnabledKey, 1) == 1;
    supported = motor.IsSupported();
}

void Haptic::Disabled() {
    Platform::Current().GetHaptics().Release();
}

void Haptic::Play(HapticPattern type) const {
    if (supported && active) {
        Platform::Current().GetHaptics().Play(type);
    }
}

void Haptic::SetState(bool state) {
    active = state;
    Store::SetInt(kEnabledKey, active ? 1 : 0);
}

}  // namespace qh
