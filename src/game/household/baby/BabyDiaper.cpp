#include "engine/data/Copy.h"
#include "engine/scene/Log.h"
#include "game/days/GameState.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/BabyPowder.h"
#include "game/household/wishes/Wish.h"
#include "game/player/hands/Hand.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/InterfaceCollect.h"
#include "game/player/interfaces/InterfaceProvider.h"

namespace qh {
namespace {

constexpr float kChangeReactionTime = 0.2F;  ///< Seconds.

}  // namespace

// She has taken the template itself, so a copy stays behind in its place.
void Baby::TakeOfDiaper() {
    // A wish may have changed what is on offer while she was reaching for it.
    const Ref<Item> taken = PlayerController::instance->currentItem;
    const Ref<Item> copy = Copy(taken, Object());
    copy->Object().name = taken->Object().name;
    copy->GetTransform().SetLocalScale(diaperScale);
    (taken == usedDiaperTemplate ? usedDiaperTemplate : freshDiaperTemplate) = copy;

    taken->Object().SetActive(true);
    taken->onTaked.RemoveAdded();
    taken->onTaked.wired.SetEnabled(0, false);

    diaper->SetActive(false);
    diaperInterface->Object().SetActive(false);
    OfferDiaper(freshDiaperTemplate);
}

void Baby::TakeOnDiaper() {
    diaper->SetActive(true);
    diaperInterface->Object().SetActive(true);
    Log::Info("Take on");
    ScheduleEmotion(kChangeReactionTime);
    Report(WishKinds::kPampers, !wet, !wet);
    // The open house always has a nappy to change.
    if (!wet && !GameState::InDay()) {
        GetWet();
    }
}

void Baby::OnNewWish(std::string_view /*name*/, const EventData& data) {
    const Ref<Wish> wish = data.As<Wish>();
    if (wish && wish->eventName == WishKinds::kPampers) {
        GetWet();
    }
}

void Baby::GetWet() {
    wet = true;
    OfferDiaper(usedDiaperTemplate);
}

void Baby::OfferDiaper(Ref<Item> diaperTemplate) {
    currDiaperTemplate = diaperTemplate;
    diaperInterface->providedInterface = currDiaperTemplate->Get<InterfaceCollect>();
}

void Baby::BePowdered(BabyPowder& powder) {
    if (!diaper->IsSwitchedOn()) {
        wet = false;
    }
    PlayerController::instance->rightHand->Play(powder.clip);
    powder.Use();
}

}  // namespace qh
