/*
 * Keeps an on or off state, shows it through the mark and reports a change only when the state
 * differs.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Description<Toggle>& toggle) {
    toggle.Base<Button>()
        .Field("isOn", &Toggle::isOn)
        .Field("mark", &Toggle::mark)
        .Field("onChanged", &Toggle::onChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::Created() {
    ShowState();
}

void Toggle::SetOn(bool value) {
    if (value != isOn) {
        isOn = value;
        ShowState();
        onChanged.Invoke(value);
    }
}

void Toggle::Clicked() {
    // The state flips first, so whatever the button's own click handling sets off already sees the
    // new one.
    SetOn(!isOn);
    Button::Clicked();
}

void Toggle::ShowState() const {
    if (mark) {
        mark->SetActive(isOn);
    }
}

}  // namespace qh
