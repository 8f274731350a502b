#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Animator;
class MyAudioSource;

/// The husband by the fireplace. He only shows the anger that the fire need gives him.
class Husband1 : public Component {
public:
    static void Describe(Description<Husband1>& husband);

    void Frame() override;
    void Disabled() override;

    /// Her pass-out sets the fire need back while he is angry, however long it lasts.
    void Fine(float time) const;

    bool angry = false;
    Ref<Animator> anim;
    Ref<SceneObject> canvasWants;

private:
    Ref<MyAudioSource> angrySound;
};

}  // namespace qh
