/*
 * Turns the wood and the poker in the trigger volume into one number, `scale`, which sets the size
 * of the flames, the loudness and the glow. The trigger methods keep track of what lies inside.
 * Frame() then either burns wood at full size or lets the fire smoulder, where only stirring makes
 * it grow.
 */
#include "game/household/objects/Fire.h"

#include <algorithm>

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/needs/Fines.h"
#include "game/household/objects/Poker.h"
#include "game/household/objects/Wood.h"

namespace qh {
namespace {

constexpr float kLogTime = 20;          ///< Seconds.
constexpr float kFadeRate = 1.0F / 20;  ///< Of its size, per second.
constexpr float kStirRate = 1.0F / 3;   ///< Of its size, per second.
constexpr float kStirDistance = 0.05F;  ///< Metres.
constexpr float kLowestVolume = 0.5F;

}  // namespace

REGISTER_COMPONENT(Fire);

void Fire::Describe(Description<Fire>& fireplace) {
    fireplace.Field("fire", &Fire::fire)
        .Field("sound", &Fire::sound)
        .Field("glow", &Fire::glow)
        .Field("fullGlow", &Fire::fullGlow)
        .Field("scale", &Fire::scale)
        .Method("Fine", &Fire::Fine);
}

void Fire::Frame() {
    // Logs destroyed elsewhere must go first, because BurnWood() dereferences the front one.
    std::erase(firewoods, nullptr);
    if (firewoods.empty()) {
        Smoulder();
    } else {
        BurnWood();
    }
    if (fire->LocalScale().x != scale) {
        fire->SetLocalScale(Vec3(scale));
    }
    sound->volume = Lerp(kLowestVolume, 1.0F, scale);
    sound->mute = SFXPlayer::Instance().Volume() <= 0;
    glow->intensity = fullGlow * scale;
}

void Fire::BurnWood() {
    scale = 1;
    // The time belongs to the pile, not to a log: if the front log is taken out with 5 seconds
    // left, the next one burns for those 5.
    if (timer <= 0) {
        timer = kLogTime;
    } else if (fineTime > 0) {
        // While a fine is open, this replaces the ordinary countdown.
        PayFine(fineTime, timer);
    } else {
        timer -= Time::Delta();
    }
    if (timer <= 0) {
        Destroy(firewoods.front()->Object());
        firewoods.erase(firewoods.begin());
    }
}

void Fire::Smoulder() {
    // Without wood to pay with, a fine puts the fire out at once and is settled.
    if (fineTime > 0) {
        scale = kOut;
        fineTime = 0;
    }
    // Fading from 1 to 0.1 takes 0.9 * 20 = 18 seconds, stirring it back up 0.9 * 3 = 2.7. A poker
    // held within 5 cm of where it came in does neither, and the size stays.
    if (!poker || scale >= 1) {
        scale = std::max(scale - kFadeRate * Time::Delta(), kOut);
    } else if (glm::distance(poker->GetTransform().Position(), prevPos) > kStirDistance) {
        scale = std::min(scale + kStirRate * Time::Delta(), 1.0F);
    }
}

void Fire::TriggerEntered(Ref<Collider> other) {
    if (const Ref<Poker> entering = other->Get<Poker>()) {
        poker = entering;
        prevPos = poker->GetTransform().Position();
    } else if (const Ref<Wood> wood = other->Get<Wood>(); wood && AddOnce(firewoods, wood)) {
        SFXPlayer::Instance().Play(SFXLibrary::instance->firewoods);
    }
}

void Fire::TriggerLeft(Ref<Collider> other) {
    if (other->Get<Poker>() == poker) {
        poker = nullptr;
    }
    std::erase(firewoods, other->Get<Wood>());
}

}  // namespace qh
