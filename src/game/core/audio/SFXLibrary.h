/*
 * Declares the component that carries the sound clips as public assets, reached through one static
 * reference. That reference is empty until a library has been created.
 */
#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct SoundClip;

/// The sound effects that the code plays by name. A second library destroys its own object.
class SFXLibrary : public Component {
public:
    // Has an entry for each clip below, so a new clip must be added there too.
    static void Describe(Description<SFXLibrary>& library);

    void Created() override;

    // Being inline, this is one reference shared by all source files that include the header.
    inline static Ref<SFXLibrary> instance;

    Asset<SoundClip> doorClip;
    Asset<SoundClip> buttonClip;
    Asset<SoundClip> foodClip;
    Asset<SoundClip> waterInClip;
    Asset<SoundClip> drinking;
    Asset<SoundClip> pee;
    Asset<SoundClip> lineCompleted;
    Asset<SoundClip> dayFailed;
    Asset<SoundClip> dayPassed;
    Asset<SoundClip> suck;
    Asset<SoundClip> teapot;
    Asset<SoundClip> dogFood;
    Asset<SoundClip> dogEat;
    Asset<SoundClip> dogSad;
    Asset<SoundClip> dogFart;
    Asset<SoundClip> chatter;
    Asset<SoundClip> guestSad;
    Asset<SoundClip> typing;
    Asset<SoundClip> husbandAngry;
    Asset<SoundClip> firewoods;
    Asset<SoundClip> powder;
    Asset<SoundClip> motherFart;
};

}  // namespace qh
