/*
 * Sorts the triggers it enters by the tag of their object, and notes the contents or washes the
 * bottle. The two flags are only ever set in this code, so entering the same stream again changes
 * nothing.
 */
#include "game/household/legacy/Bottle.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "game/household/objects/DirtyScript.h"

namespace qh {

REGISTER_COMPONENT(Bottle);

void Bottle::Describe(Description<Bottle>& bottle) {
    bottle.Field("isClean", &Bottle::isClean)
        .Field("water", &Bottle::water)
        .Field("waterType", &Bottle::waterType)
        .Field("milk", &Bottle::milk)
        .Field("haveWater", &Bottle::haveWater)
        .Field("haveMilk", &Bottle::haveMilk)
        .Field("havePacifier", &Bottle::havePacifier)
        .Field("dirtyScript", &Bottle::dirtyScript)
        .Method("AddWater", &Bottle::AddWater)
        .Method("AddMilk", &Bottle::AddMilk)
        .Method("AddPacifier", &Bottle::AddPacifier);
}

void Bottle::TriggerEntered(Ref<Collider> other) {
    const std::string& tag = other->Object().tag;
    // Only this tag counts as filling the bottle with water.
    if (tag == "Hot") {
        haveWater = true;
    } else if (tag == "Water") {
        // Plain water cleans the bottle and leaves `haveWater` and `isClean` as they were.
        dirtyScript->Clear();
    } else if (tag == "Milk") {
        haveMilk = true;
    }
}

}  // namespace qh
