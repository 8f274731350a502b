/*
 * Binds the sound clips to text names and makes the first library created the shared instance.
 * Code such as the button click reads clips through that instance, so a library has to be created
 * before.
 */
#include "game/core/audio/SFXLibrary.h"

#include "engine/audio/SoundClip.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(SFXLibrary);

void SFXLibrary::Describe(Description<SFXLibrary>& library) {
    // The names are plain strings that the compiler does not check against the members, so a
    // renamed or added clip needs its entry adjusted by hand.
    library.Field("doorClip", &SFXLibrary::doorClip)
        .Field("buttonClip", &SFXLibrary::buttonClip)
        .Field("foodClip", &SFXLibrary::foodClip)
        .Field("waterInClip", &SFXLibrary::waterInClip)
        .Field("drinking", &SFXLibrary::drinking)
        .Field("pee", &SFXLibrary::pee)
        .Field("lineCompleted", &SFXLibrary::lineCompleted)
        .Field("dayFailed", &SFXLibrary::dayFailed)
        .Field("dayPassed", &SFXLibrary::dayPassed)
        .Field("suck", &SFXLibrary::suck)
        .Field("teapot", &SFXLibrary::teapot)
        .Field("dogFood", &SFXLibrary::dogFood)
        .Field("dogEat", &SFXLibrary::dogEat)
        .Field("dogSad", &SFXLibrary::dogSad)
        .Field("dogFart", &SFXLibrary::dogFart)
        .Field("chatter", &SFXLibrary::chatter)
        .Field("guestSad", &SFXLibrary::guestSad)
        .Field("typing", &SFXLibrary::typing)
        .Field("husbandAngry", &SFXLibrary::husbandAngry)
        .Field("firewoods", &SFXLibrary::firewoods)
        .Field("powder", &SFXLibrary::powder)
        .Field("motherFart", &SFXLibrary::motherFart);
}

void SFXLibrary::Created() {
    // The whole object goes, with whatever else is on it, and `instance` stays with the first
    // library.
    if (instance) {
        Destroy(Object());
    } else {
        instance = this;
    }
}

}  // namespace qh
