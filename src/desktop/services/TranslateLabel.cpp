/*
 * Looks up the label, hands its present text to `NoticeWords` together with the key, and stores
 * the answer in its place.
 */
#include "desktop/services/TranslateLabel.h"

#include "engine/scene/SceneObject.h"
#include "engine/services/PlayerNotice.h"
#include "engine/ui/Label.h"

namespace qh {

void TranslateLabel(SceneObject& root, std::string_view name, std::string_view key) {
    const Ref<Label> label = root.Find(name)->Get<Label>();
    label->text = NoticeWords({std::string(key), label->text, ""});
}

}  // namespace qh
