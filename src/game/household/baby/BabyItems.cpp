/*
 * Handles what the baby is given: pacifier, nappy, powder, bottle or toy. ApplyItem chooses by
 * component and by what the baby already has, and a pacifier, bottle or toy is first released by
 * the player. Suck, Drink and PlayWith then hold the thing, schedule its end and the emotion,
 * report the result and start the talking, in that order. Spit and SpitBottle end the first two
 * through CallLater, while AfterFrame counts a toy down to ThrowToy.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/BabyPowder.h"
#include "game/household/baby/Diaper.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/baby/Toy.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/wishes/Wish.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

// Seconds that it keeps each thing.
constexpr float kSuckTime = 3;
constexpr float kDirtySuckTime = 1;
constexpr float kDrinkTime = 3;
constexpr float kUnfitDrinkTime = 0.5F;
constexpr float kPlayTime = 4.5F;

constexpr float kSpitSpeed = 3;         ///< Metres per second, both forwards and upwards.
constexpr float kLipClearance = 0.15F;  ///< Metres, so that a pacifier starts clear of its head.
constexpr float kToyThrowSpeed = 7;     ///< Metres per second, both forwards and upwards.
constexpr float kToyClearance = 0.3F;   ///< Metres.
constexpr float kToyScaleInHand = 0.8F;

void Launch(const Component& item, Vec3 velocity) {
    if (const Ref<Body> body = item.Get<Body>()) {
        // A kinematic body does not respond to velocity, so it is freed first.
        body->SetKinematic(false);
        body->AddVelocity(velocity);
    }
}

void HoldStill(const Component& item) {
    if (const Ref<Body> body = item.Get<Body>()) {
        body->SetKinematic(true);
    }
}

void SetBusy(const BabyBottle& bottle, bool busy) {
    bottle.Get<Item>()->busy = busy;
    if (bottle.pacifier) {
        bottle.pacifier->Get<Item>()->busy = busy;
    }
}

}  // namespace

void Baby::ApplyItem(Ref<Item> item) {
    if (!item) {
        return;
    }
    if (item->Get<Pacifier>()) {
        if (!myPacifier->IsSwitchedOn()) {
            ReleaseThen(item, &Baby::Suck);
        }
        return;
    }
    if (item->Get<Diaper>() && !diaper->IsSwitchedOn()) {
        Destroy(item->Object());
        TakeOnDiaper();
    }
    if (const Ref<BabyPowder> powder = item->Get<BabyPowder>()) {
        BePowdered(*powder);
    }
    if (item->Get<BabyBottle>() && !bottle) {
        ReleaseThen(item, &Baby::Drink);
    }
    if (item->Get<Toy>() && !currToy) {
        ReleaseThen(item, &Baby::PlayWith);
    }
}

void Baby::ReleaseThen(Ref<Item> item, void (Baby::*step)(Ref<Item>)) {
    // The step runs as the release's callback, so it can reparent the item without competing with
    // her hand.
    PlayerController::instance->ReleaseItem({this, [this, item, step] { (this->*step)(item); }});
}

void Baby::Suck(Ref<Item> item) {
    currItem = item;
    const bool clean = IsClean(item->Get<DirtyScript>());
    pacifier = item->Get<Pacifier>();
    pacifier->Object().SetParent(nullptr);
    pacifier->Object().SetActive(false);
    myPacifier->SetActive(true);

    const float seconds = clean ? kSuckTime : kDirtySuckTime;
    CallLater("Spit", seconds);
    // A clean pacifier is out at 3 seconds with the emotion at 3.1, a dirty one at 1 and 1.1.
    // Scheduling precedes the report, because a wish settled there would make ShouldPlayEmotion
    // refuse during a day.
    ScheduleEmotion(seconds + kReactionTime);
    Report(WishKinds::kPacifier, clean, clean);
    // Talk loops only while an emotion is pending, so it comes after the scheduling.
    Talk();
}

void Baby::Spit() {
    myPacifier->SetActive(false);
    currItem = nullptr;
    if (pacifier) {
        const Transform& mouth = myPacifier->GetTransform();
        pacifier->GetTransform().SetPose(mouth.Position() + mouth.Forward() * kLipClearance, mouth.Rotation());
        pacifier->Object().SetActive(true);
        SpitOut(*pacifier);
    }
}

void Baby::Drink(Ref<Item> item) {
    const Ref<BabyBottle> given = item->Get<BabyBottle>();
    // The bottle has already left her hand here; without a pacifier it is neither held nor
    // reported.
    if (!given->pacifier) {
        return;
    }
    currItem = item;
    bottle = given;
    // Judged before Use, which may change the answer.
    const bool fit = bottle->IsAppropriateForUse();
    HoldStill(*bottle);
    SetBusy(*bottle, true);
    bottle->GetTransform().SetParent(bottlePlace);
    bottle->GetTransform().SetLocalPose(Vec3(0), kNoRotation);
    if (fit) {
        bottle->Use();
    }

    const float seconds = fit ? kDrinkTime : kUnfitDrinkTime;
    CallLater("SpitBottle", seconds);
    ScheduleEmotion(seconds + kReactionTime);
    Report(WishKinds::kMilkBottle, fit, fit);
    Talk();
}

void Baby::SpitBottle() {
    currItem = nullptr;
    // Emptying the field lets ApplyItem accept the next bottle, and a repeated call finds nothing
    // to spit out.
    if (const Ref<BabyBottle> finished = std::exchange(bottle, nullptr)) {
        finished->Object().SetParent(nullptr);
        SetBusy(*finished, false);
        SpitOut(*finished);
    }
}

void Baby::SpitOut(const Component& item) const {
    // On a level baby this gives 3 m/s forwards and 3 upwards, about 4.2 in all.
    Launch(item, kSpitSpeed * (GetTransform().Forward() + kUp));
}

void Baby::PlayWith(Ref<Item> item) {
    currToy = item->Get<Toy>();
    currItem = item;
    toyTimer = kPlayTime;
    Transform& toy = item->GetTransform();
    // Kept for ThrowToy: a toy of scale 1 is held at 0.8 and leaves at 1 again.
    toyScale = toy.LocalScale();
    toy.SetParent(toyParent);
    toy.SetWorldScale(toyScale * kToyScaleInHand);
    AlignToy();
    HoldStill(*item);

    animator->SetBool("Toy", true);
    // Has to precede the report: a wrong toy shortens both times in OnWishUnSatisfied, and
    // scheduling afterwards would put 4.6 seconds back.
    ScheduleEmotion(kPlayTime + kReactionTime);
    Report(WishKinds::kToy, currToy, true);
    Talk();
}

void Baby::AfterFrame() {
    // Only a toy needs guarding: a pacifier is hidden and a bottle is busy.
    currItem = currToy ? currToy->Get<Item>() : nullptr;
    if (!currToy) {
        return;
    }
    AlignToy();
    toyTimer -= Time::Delta();
    if (toyTimer < 0) {
        ThrowToy();
    }
}

void Baby::AlignToy() const {
    Transform& toy = currToy->GetTransform();
    // The inverse cancels the handle's own turn, so that the handle lines up with toyParent. It
    // comes before the move, because turning the toy shifts its handle.
    toy.SetLocalRotation(glm::conjugate(currToy->posHandler->LocalRotation()));
    // A handle 0.1 m above the toy's origin puts that origin 0.1 m below toyParent.
    toy.SetPosition(toyParent->Position() - (currToy->posHandler->Position() - toy.Position()));
}

void Baby::ThrowToy() {
    const Transform& self = GetTransform();
    Transform& toy = currToy->GetTransform();
    toy.SetParent(nullptr);
    toy.SetLocalScale(toyScale);
    toy.SetPosition(toy.Position() + kToyClearance * (self.Forward() + self.Up()));
    Launch(*currToy, kToyThrowSpeed * (self.Forward() + kUp + Random::Range(-1.0F, 1.0F) * self.Right()));
    currItem = nullptr;
    currToy = nullptr;
    animator->SetBool("Toy", false);
}

}  // namespace qh
