/*
 * Mirrors one flag, `angry`, in a sound, a canvas and an animation. The flag is set from outside;
 * `Frame` compares it with the sound it holds, so a change takes effect in the next frame.
 */
#include "game/household/characters/Husband1.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "game/core/audio/MyAudioSource.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/household/characters/Complaints.h"
#include "game/household/needs/Fines.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {

REGISTER_COMPONENT(Husband1);

void Husband1::Describe(Description<Husband1>& husband) {
    husband.Field("angry", &Husband1::angry)
        .Field("anim", &Husband1::anim)
        .Field("canvasWants", &Husband1::canvasWants)
        .Method("Fine", &Husband1::Fine);
}

void Husband1::Frame() {
    if (!angry) {
        StopAndForget(angrySound, SFXLibrary::instance->husbandAngry);
    } else if (!angrySound) {
        // Reached only while no sound is held, so one spell of anger doesn't start a new sound
        // every frame.
        angrySound = StartComplaining(SFXLibrary::instance->husbandAngry);
    }
    canvasWants->SetActive(angry);
    anim->SetBool("Angry", angry);
}

void Husband1::Disabled() {
    // A disabled figure gets no more frames in which to stop the sound.
    StopAndForget(angrySound, SFXLibrary::instance->husbandAngry);
}

void Husband1::Fine(float /*time*/) const {
    // While he is calm, her pass-out costs the fire need nothing here.
    if (angry) {
        SetBack(TaskManager::Instance().GetNeed<NeedForFire>());
    }
}

}  // namespace qh
