#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Animator;
class SoundSource;
class Picture;
struct SoundClip;
struct Sprite;

/// The first scene: asks once for agreement to the privacy policy, then plays the studio's logo while the next loads.
class BrindlewickLogoScript : public Component {
public:
    static void Describe(Description<BrindlewickLogoScript>& logo);

    void Created() override;
    void FirstFrame() override;

    /// Agrees to the policy and goes on.
    void SkipPolicy();
    /// Bursts the logo's bubble.
    void Explosion();

    bool usePolicy = false;
    Ref<SceneObject> policyPanel;
    Ref<SceneObject> brindlewickPanel;
    Ref<Picture> image;
    std::vector<Asset<Sprite>> sprites;
    float delay = 0.13F;  ///< Seconds between two of the sprites.
    Ref<Picture> explosion;
    Asset<SoundClip> bubbleSound;
    Ref<Animator> anim;
    float preLoadDelayMinutes = 3;  ///< Seconds, despite its name.

private:
    Routine CycleSprites();
    Routine LoadNextScene() const;

    Ref<SoundSource> audioSource;
    RoutineHandle frameLoop;
    size_t spriteIndex = 0;
};

}  // namespace qh
