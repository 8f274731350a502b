/*
 * Refills while she is on the toilet and otherwise runs the base step, watching for the moment it
 * takes the level to 0. That moment resets the level, tells the listeners, leaves a puddle and
 * plays a sound.
 */
#include "game/household/needs/NeedForPee.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/objects/Toilet.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kLevelAfterAccident = 0.6F;
constexpr float kMarkerHeight = 1.5F;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(NeedForPee);

void NeedForPee::Describe(Description<NeedForPee>& toilet) {
    toilet.Base<Need>()
        .Field("onOverflow", &NeedForPee::onOverflow)
        .Field("puddleTemplate", &NeedForPee::puddleTemplate)
        .Field("setMarkers", &NeedForPee::setMarkers)
        .Field("sprites", &NeedForPee::sprites);
}

void NeedForPee::OnUpdate() {
    if (onToilet) {
        Refill();
    } else {
        // Only her own fall or glide ends in an accident; a penalty that takes the level below 0 leaves it there.
        const bool wasLeft = level > 0;
        // The base step covers both fall and glide but returns nothing, so the level is compared
        // before and after it.
        Need::OnUpdate();
        if (wasLeft && level <= 0) {
            Overflow();
        }
    }
    if (setMarkers) {
        marker.KeepOn<Toilet>(IsLow(), kMarkerHeight, sprites);
    }
}

void NeedForPee::Overflow() {
    level = kLevelAfterAccident;
    // A glide left running would carry the new level on towards its old target.
    animate = false;
    onOverflow.Invoke();
    // Without a template or a player only the puddle is left out; the sound still plays.
    if (puddleTemplate && PlayerController::instance) {
        const Transform& mother = PlayerController::instance->GetTransform();
        Copy(*puddleTemplate, mother.Position(), mother.Rotation())->SetActive(true);
    }
    SFXPlayer::Instance().Play(SFXLibrary::instance->motherFart);
}

}  // namespace qh
