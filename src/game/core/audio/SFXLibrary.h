#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct AudioClip;

/// The sound effects that the code plays by name. A second library destroys its own object.
class SFXLibrary : public Component {
public:
    static void Describe(Description<SFXLibrary>& library);

    void Created() override;

    inline static Ref<SFXLibrary> instance;

    Asset<AudioClip> doorClip;
    Asset<AudioClip> buttonClip;
    Asset<AudioClip> foodClip;
    Asset<AudioClip> waterInClip;
    Asset<AudioClip> drinking;
    Asset<AudioClip> pee;
    Asset<AudioClip> lineCompleted;
    Asset<AudioClip> dayFailed;
    Asset<AudioClip> dayPassed;
    Asset<AudioClip> suck;
    Asset<AudioClip> teapot;
    Asset<AudioClip> dogFood;
    Asset<AudioClip> dogEat;
    Asset<AudioClip> dogSad;
    Asset<AudioClip> dogFart;
    Asset<AudioClip> chatter;
    Asset<AudioClip> guestSad;
    Asset<AudioClip> typing;
    Asset<AudioClip> husbandAngry;
    Asset<AudioClip> firewoods;
    Asset<AudioClip> powder;
    Asset<AudioClip> motherFart;
};

}  // namespace qh
