/*
 * Keeps one on/off state in the store and mirrors it in two objects, one active at a time. `Load`
 * and `Switch` both end in `Apply`, which stores and shows the state before it tells the
 * listeners. `FirstFrame` does nothing if `Settings` has already called `Load`.
 */
#include "game/core/settings/Setting.h"

#include "engine/data/Description.h"
#include "engine/store/Store.h"

namespace qh {

REGISTER_COMPONENT(Setting);

void Setting::Describe(Description<Setting>& setting) {
    setting.Field("settingName", &Setting::settingName)
        .Field("defaultState", &Setting::defaultState)
        .Field("on", &Setting::on)
        .Field("off", &Setting::off)
        .Field("onStateChanged", &Setting::onStateChanged)
        .Method("Switch", &Setting::Switch);
}

void Setting::FirstFrame() {
    if (!loaded) {
        Load(true);
    }
}

void Setting::Load(bool apply) {
    state = Store::GetInt(Key(), defaultState ? 1 : 0) == 1;
    Apply(apply);
    loaded = true;
}

void Setting::Apply(bool apply) {
    // Loading comes through here too, so the default is written at the first load, and a later
    // change of `defaultState` no longer affects that player.
    Store::SetInt(Key(), state ? 1 : 0);
    on->SetActive(state);
    off->SetActive(!state);
    if (apply) {
        onStateChanged.Invoke(state);
    }
}

void Setting::Switch() {
    state = !state;
    Apply(true);
}

}  // namespace qh
