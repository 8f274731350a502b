/*
 * Turns a lesson's cue into markers, groups and the finger. `CueDisplay` compares each new cue
 * with the one it showed last, so that what has gone is taken down and unchanged groups are left
 * alone.
 */
#include "game/days/tutorials/Cue.h"

#include "engine/ui/Rect.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/Finger.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/interface/hud/WorldToCanvas.h"

namespace qh {
namespace {

/// Puts the group `now` into that state in place of the group `before`.
void SwitchGroup(std::string_view before, std::string_view now, bool state) {
    if (before != now) {
        Groups::Instance().SetGroupState(before, !state);
        Groups::Instance().SetGroupState(now, state);
    }
}

}  // namespace

std::string Note::Text() const {
    return key.empty() ? std::string() : Localizer::GetString(key, fallback);
}

void CueDisplay::Show(const Cue& cue) {
    TutorialManager& tm = TutorialManager::Instance();
    if (shown.targetObject != cue.targetObject) {
        tm.UnHightlightObject(shown.targetObject);
    }
    // A cue with a target must also have an icon, as it is dereferenced here.
    if (cue.targetObject) {
        tm.HightlightObject(cue.targetObject, cue.targetHeight, *cue.icon);
    }
    SwitchGroup(shown.hint, cue.hint, true);
    SwitchGroup(shown.hidden, cue.hidden, false);
    ShowFinger(cue);
    // Stored last, because the comparisons above need the former cue.
    shown = cue;
}

void CueDisplay::ShowFinger(const Cue& cue) {
    const Ref<SceneObject> button = Groups::Instance().FirstOf(cue.button);
    const bool pointing = button && button->IsActive();
    if (pointing) {
        // Only the key is compared, so another fallback under the same key does not refresh the
        // text.
        if (std::exchange(textKey, cue.note.key) != cue.note.key) {
            text = cue.note.Text();
        }
        TutorialManager::Instance().finger->Set(button->Get<Rect>(), text);
    }
    // Comes after `Set`, so that the finger already has its button when it appears.
    Groups::Instance().SetGroupState(GroupNames::kFinger, pointing);
}

}  // namespace qh
