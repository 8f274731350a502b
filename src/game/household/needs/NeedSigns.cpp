/*
 * Links needs to their signs on screen: a marker remembers its object so that it can be released,
 * and a red mark follows whether the level has run out.
 */
#include "game/household/needs/NeedSigns.h"

#include "game/household/needs/NeedMarkers.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/hud/ProgressBar.h"

namespace qh {

bool NeedMarker::Place(Ref<Component> found, float height, const MarkerSprites& sprites) {
    if (found) {
        target = found->Object();
        NeedMarkers::Instance().HightlightObject(target, height, sprites);
    }
    return static_cast<bool>(found);
}

bool NeedMarker::Remove() {
    if (!target) {
        return false;
    }
    NeedMarkers::Instance().UnHightlightObject(std::exchange(target, nullptr));
    return true;
}

void RedMark::Follow(const Need& need) {
    const bool runOut = need.level <= 0;
    // The bar is looked up only once the level has run out, and the mark found is kept.
    if (runOut && !mark) {
        const Ref<ProgressBar> bar = TaskManager::Instance().BarOf(need);
        mark = bar ? bar->Object().Find("Red") : nullptr;
    }
    if (mark) {
        mark->SetActive(runOut);
    }
}

}  // namespace qh
