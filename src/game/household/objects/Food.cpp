/*
 * Splits eating into a request and its execution. Use(), called on taking the item or from
 * outside, plays the sound and sets a flag. AfterFrame() then scatters crumbs, destroys the
 * object, feeds the hunger if there is such a need and announces the meal.
 */
#include "game/household/objects/Food.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/events/EventManager.h"
#include "game/days/GameController.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kNourishment = 0.3F;  ///< Of the hunger's level.

}  // namespace

REGISTER_COMPONENT(Food);

void Food::Describe(Description<Food>& food) {
    food.Field("color", &Food::color).Field("dontEat", &Food::dontEat).Method("Use", &Food::Use);
}

void Food::FirstFrame() {
    // With `dontEat` set, taking it does not call Use(), but a direct call still has it eaten.
    if (!dontEat) {
        Get<Item>()->onTaked.Add({this, &Food::Use});
    }
}

void Food::AfterFrame() {
    // Reads and clears the request in one go, so several calls of Use() in a frame make one meal.
    if (!std::exchange(use, false)) {
        return;
    }
    ScatterCrumbs();
    Destroy(Object());
    if (const auto hunger = TaskManager::Instance().GetNeed<MomHungry>()) {
        hunger->Raise(kNourishment);
    }
    EventManager::Instance().TriggerEvent(Events::kEating, this);
}

void Food::Use() {
    use = true;
    SFXPlayer::Instance().Play(SFXLibrary::instance->foodClip, /*repeat=*/false, /*samePlayer=*/true);
}

void Food::ScatterCrumbs() const {
    const Ref<GameController> controller = GameController::Existing();
    // Crumbs are optional: without a controller or particles she still eats.
    if (!controller || !controller->foodParticles) {
        return;
    }
    const Transform& view = PlayerController::instance->cam->GetTransform();
    const Ref<ParticleEmitter> crumbs = Copy(controller->foodParticles);
    crumbs->startColor = color;
    crumbs->GetTransform().SetLocalScale(Vec3(1));
    crumbs->GetTransform().SetPosition(view.Position() + view.Forward() * controller->particlesDist);
    // Switched on last, when colour, size and place are set.
    crumbs->Object().SetActive(true);
}

}  // namespace qh
