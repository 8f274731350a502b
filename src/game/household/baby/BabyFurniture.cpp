/*
 * Shares the placing of the baby between pieces of furniture. Receive stores a callback on the
 * baby and makes the player let go; the baby's Released then runs it, and Place sets the pose and
 * posture before calling OnPlaced. Taking that baby again leads to Vacate.
 */
#include "game/household/baby/BabyFurniture.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/household/baby/Baby.h"
#include "game/player/hands/PlayerController.h"

namespace qh {

REGISTER_COMPONENT(BabyFurniture);

void BabyFurniture::Describe(Description<BabyFurniture>& furniture) {
    furniture.Field("sitPoint", &BabyFurniture::sitPoint).Field("baby", &BabyFurniture::baby);
}

void BabyFurniture::FirstFrame() {
    Listen(Events::kItemTaked, this, &BabyFurniture::OnItemTaked);
}

bool BabyFurniture::IsAppropriate(Ref<Item> item) const {
    return item && item->Get<Baby>();
}

void BabyFurniture::Receive(Ref<Item> item, Posture posture) {
    if (!IsAppropriate(item)) {
        return;
    }
    baby = item->Get<Baby>();
    Log::Info("{} {}", posture == Posture::Sit ? "Sit" : "Lie", NameOf(baby));
    // Set before the release, since that may lead straight to Released, which runs it.
    baby->onReleased = {this, [this, posture] { Place(posture); }};
    PlayerController::instance->ReleaseItem();
}

void BabyFurniture::Place(Posture posture) {
    baby->GetTransform().SetPose(*sitPoint);
    if (posture == Posture::Sit) {
        baby->Sit();
    } else {
        Log::Error("Released");
        baby->Lie();
    }
    // Without this, letting go of the baby elsewhere later would bring it back here.
    baby->onReleased = nullptr;
    OnPlaced();
}

void BabyFurniture::OnItemTaked(std::string_view /*name*/, const EventData& data) {
    const Ref<Item> item = data.As<Item>();
    if (baby && item && item->Get<Baby>() == baby) {
        Vacate();
    }
}

}  // namespace qh
