#include "desktop/services/Notice.h"

#include "engine/data/Copy.h"
#include "engine/data/Templates.h"
#include "engine/ui/Label.h"

namespace qh {

void ShowNotice(const std::string& message) {
    const Ref<SceneObject> notice = Copy(*LoadTemplate("templates/notice.yaml"));
    notice->KeepAcrossLoads();
    notice->Find("Message")->Get<Label>()->text = message;
}

}  // namespace qh
