/*
 * Deactivates its object on the first frame if it is meant for another device language; `OpenURL`
 * hands the address to the device.
 */
#include "game/interface/services/ButtonOpenURL.h"

#include "engine/data/Description.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"

namespace qh {

REGISTER_COMPONENT(ButtonOpenURL);

void ButtonOpenURL::Describe(Description<ButtonOpenURL>& link) {
    link.Field("onlyForLanguage", &ButtonOpenURL::onlyForLanguage)
        .Field("url", &ButtonOpenURL::url)
        .Method("OpenURL", &ButtonOpenURL::OpenURL);
}

void ButtonOpenURL::FirstFrame() {
    // Checked only here, so a language changed later neither hides nor brings back the object.
    if (!onlyForLanguage.empty() && onlyForLanguage != Platform::Current().GetDevice().Language()) {
        Object().SetActive(false);
    }
}

void ButtonOpenURL::OpenURL() const {
    Platform::Current().GetDevice().OpenLink(url);
}

}  // namespace qh
