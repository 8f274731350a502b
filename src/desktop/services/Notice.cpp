/*
 * Puts up a copy of the notice template that stays through scene loads, with the notice's words as
 * its message and a translated caption.
 */
#include "desktop/services/Notice.h"

#include "desktop/services/TranslateLabel.h"
#include "engine/data/Copy.h"
#include "engine/data/Templates.h"
#include "engine/ui/Label.h"

namespace qh {

void ShowNotice(const PlayerNotice& notice) {
    const Ref<SceneObject> card = Copy(*LoadTemplate("templates/notice.yaml"));
    card->KeepAcrossLoads();
    card->Find("Message")->Get<Label>()->text = NoticeWords(notice);
    TranslateLabel(*card, "Caption", "understood");
}

}  // namespace qh
