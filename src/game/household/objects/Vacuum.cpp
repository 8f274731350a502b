/*
 * Plays a start clip on pick-up, a delayed switch to the hum and an end clip on release, all
 * through one source, and keeps the throw button off in between.
 */
#include "game/household/objects/Vacuum.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "game/core/scene/GroupNames.h"
#include "game/core/scene/Groups.h"

namespace qh {
namespace {

constexpr float kLoopOverlap = 0.05F;  ///< Seconds before the start clip's end, so that no gap is heard.

}  // namespace

REGISTER_COMPONENT(Vacuum);

void Vacuum::Describe(Description<Vacuum>& vacuum) {
    vacuum.Field("sound", &Vacuum::sound)
        .Field("start", &Vacuum::start)
        .Field("loop", &Vacuum::loop)
        .Field("end", &Vacuum::end)
        .Method("Taked", &Vacuum::Taked)
        .Method("Released", &Vacuum::Released)
        .Method("Loop", &Vacuum::Loop);
}

void Vacuum::Taked() {
    Play(start, /*looping=*/true);
    Groups::Instance().SetGroupState(GroupNames::kThrowButton, false);
    // A start clip of 2 s hands over after 1.95 s; one shorter than the overlap, or none, hands
    // over after 0 s.
    CallLater("Loop", start ? glm::max(0.0F, start->length - kLoopOverlap) : 0);
}

void Vacuum::Released() {
    // Without this, a release during the start clip would let the pending Loop replace the end
    // clip with the looping hum.
    CancelCall("Loop");
    Play(end, /*looping=*/false);
    Groups::Instance().SetGroupState(GroupNames::kThrowButton, true);
}

void Vacuum::Loop() const {
    Play(loop, /*looping=*/true);
}

void Vacuum::Play(const Asset<SoundClip>& clip, bool looping) const {
    sound->clip = clip;
    sound->loop = looping;
    sound->Play();
}

}  // namespace qh
