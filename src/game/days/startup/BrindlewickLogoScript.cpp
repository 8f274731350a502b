/*
 * Runs the logo screen and moves on to the next scene, asking for the policy first where that is
 * needed. FirstFrame either opens the policy panel and waits for SkipPolicy to be called, or calls
 * it directly. SkipPolicy starts two routines side by side: one cycles the logo's sprites, the
 * other loads the scene. Explosion ends the sprite cycle and leaves the rest to the animator.
 */
#include "game/days/startup/BrindlewickLogoScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr std::string_view kPolicyKey = "isPolicyAgree";

}  // namespace

REGISTER_COMPONENT(BrindlewickLogoScript);

void BrindlewickLogoScript::Describe(Description<BrindlewickLogoScript>& logo) {
    logo.Field("usePolicy", &BrindlewickLogoScript::usePolicy)
        .Field("policyPanel", &BrindlewickLogoScript::policyPanel)
        .Field("brindlewickPanel", &BrindlewickLogoScript::brindlewickPanel)
        .Field("image", &BrindlewickLogoScript::image)
        .Field("sprites", &BrindlewickLogoScript::sprites)
        .Field("delay", &BrindlewickLogoScript::delay)
        .Field("explosion", &BrindlewickLogoScript::explosion)
        .Field("bubbleSound", &BrindlewickLogoScript::bubbleSound)
        .Field("anim", &BrindlewickLogoScript::anim)
        .Field("preLoadDelayMinutes", &BrindlewickLogoScript::preLoadDelayMinutes)
        .Method("SkipPolicy", &BrindlewickLogoScript::SkipPolicy)
        .Method("Explosion", &BrindlewickLogoScript::Explosion);
}

void BrindlewickLogoScript::Created() {
    audioSource = Get<SoundSource>();
}

void BrindlewickLogoScript::FirstFrame() {
    if (!usePolicy || Store::GetInt(kPolicyKey) == 1) {
        SkipPolicy();
    } else {
        brindlewickPanel->SetActive(false);
        policyPanel->SetActive(true);
    }
}

void BrindlewickLogoScript::SkipPolicy() {
    // This runs on the direct path as well, so the key is also stored when usePolicy is off.
    Store::SetInt(kPolicyKey, 1);
    brindlewickPanel->SetActive(true);
    policyPanel->SetActive(false);
    // The handle is kept so that Explosion can stop the otherwise endless loop.
    frameLoop = StartRoutine(CycleSprites());
    StartRoutine(LoadNextScene());
}

void BrindlewickLogoScript::Explosion() {
    audioSource->PlayOnTop(bubbleSound);
    // The effect is placed where the image's first child is. The image therefore needs at least
    // one child, or at() throws.
    explosion->Get<Rect>()->SetPosition(image->Object().Children().at(0)->Get<Rect>()->Position());
    image->Object().SetActive(false);
    frameLoop.Stop();
    anim->SetTrigger("Explosion");
}

Routine BrindlewickLogoScript::CycleSprites() {
    while (true) {
        co_await Seconds(delay);
        // An empty list has to be skipped, as the remainder below would divide by zero.
        if (image && !sprites.empty()) {
            // The index moves before it is used and wraps round: with three sprites, 2 is followed
            // by 0.
            spriteIndex = (spriteIndex + 1) % sprites.size();
            image->sprite = sprites[spriteIndex];
        }
    }
}

Routine BrindlewickLogoScript::LoadNextScene() const {
    const std::shared_ptr<SceneLoad> load = Scenes::Current().Load(Scenes::Current().ActiveIndex() + 1);
    // The load begins at once but may not activate its scene yet, so the logo stays up for the
    // whole delay while loading goes on behind it.
    load->allowActivation = false;
    // The value is taken as seconds: 3 waits three seconds.
    co_await Seconds(preLoadDelayMinutes);
    load->allowActivation = true;
}

}  // namespace qh
