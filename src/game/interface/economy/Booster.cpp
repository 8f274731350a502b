#include "game/interface/economy/Booster.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"

namespace qh {

REGISTER_COMPONENT(Booster);

void Booster::Describe(Description<Booster>& booster) {
    booster.Field("icon", &Booster::icon)
        .Field("smallIcon", &Booster::smallIcon)
        .Field("price", &Booster::price)
        .Field("onBuy", &Booster::onBuy)
        .Field("shortDescription", &Booster::shortDescription)
        .Field("longDescription", &Booster::longDescription)
        .Method("Buyed", &Booster::Buyed);
}

}  // namespace qh
