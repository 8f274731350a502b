/*
 * Runs a visit from OnSit() to OnStand(). While she sits, Frame() asks AdvanceVisit() whether the
 * visit is over and then makes her stand up. If there is a NeedForPee, its level decides;
 * otherwise a timer does.
 */
#include "game/household/objects/Toilet.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/needs/NeedForPee.h"
#include "game/player/abilities/AbilitySit.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/SitPoint.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

constexpr float kVisitTime = 3.5F;  ///< Seconds, when there is no need to refill.
constexpr float kSoundDelay = 1;    ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Toilet);

void Toilet::Describe(Description<Toilet>& toilet) {
    toilet.Field("col", &Toilet::col)
        .Field("cap", &Toilet::cap)
        .Field("potty", &Toilet::potty)
        .Method("OnSit", &Toilet::OnSit)
        .Method("OnStand", &Toilet::OnStand)
        .Method("PlaySound", &Toilet::PlaySound);
}

void Toilet::Frame() {
    if (AdvanceVisit()) {
        PlayerController::instance->Get<AbilitySit>()->Stand();
    }
    potty->buisy = !cap->isOn;
}

bool Toilet::AdvanceVisit() {
    if (need) {
        // The timer is left alone here: the visit lasts until the need is full, however long that
        // takes.
        return need->level >= 1;
    }
    if (timer <= 0) {
        return false;
    }
    timer -= Time::Delta();
    // True only in the frame in which the time runs out, since the check above stops later ones.
    // She is thus told to stand once.
    return timer <= 0;
}

void Toilet::OnSit() {
    // Looked up anew for each visit, as it may be absent; `need` then stays null and the timer
    // takes over.
    need = FindFirst<NeedForPee>();
    if (need) {
        need->onToilet = true;
    }
    col->SetEnabled(false);
    timer = kVisitTime;
    CallLater("PlaySound", kSoundDelay);
}

void Toilet::OnStand() {
    if (need) {
        need->onToilet = false;
    }
    need = nullptr;
    timer = 0;
    col->SetEnabled(true);
    // Covers standing up within the first second, when the sound is still pending; the next line
    // ends one that is already playing.
    CancelCall("PlaySound");
    StopAndForget(peeSound, SFXLibrary::instance->pee);
}

void Toilet::PlaySound() {
    peeSound = SFXPlayer::Instance().Play(SFXLibrary::instance->pee);
}

}  // namespace qh
