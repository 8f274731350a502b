/*
 * Remembers in the store whether a booster is bought but unused, under a key made from its
 * object's name.
 */
#include "game/interface/economy/Booster.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"

namespace qh {
namespace {

// "BoosterBaby" gives "WaitingBoosterBaby". Renaming the object loses sight of a stored purchase,
// and two boosters of one name would share it.
std::string WaitingKey(const Booster& booster) {
    return "Waiting" + booster.Object().name;
}

}  // namespace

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

bool Booster::IsWaiting() const {
    return Store::GetInt(WaitingKey(*this)) == 1;
}

void Booster::SetWaiting(bool waiting) const {
    if (waiting) {
        Store::SetInt(WaitingKey(*this), 1);
    } else {
        // Waiting is stored as 1 and not waiting as no entry at all.
        Store::Remove(WaitingKey(*this));
    }
}

}  // namespace qh
