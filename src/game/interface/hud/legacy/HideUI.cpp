/*
 * Flips one flag and gives each listed object that state, so objects that were switched separately
 * fall in line again.
 */
#include "game/interface/hud/legacy/HideUI.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(HideUI);

void HideUI::Describe(Description<HideUI>& hider) {
    hider.Field("list", &HideUI::list).Field("state", &HideUI::state).Method("Switch", &HideUI::Switch);
}

void HideUI::Switch() {
    state = !state;
    for (const Ref<SceneObject>& object : list) {
        object->SetActive(state);
    }
}

}  // namespace qh
