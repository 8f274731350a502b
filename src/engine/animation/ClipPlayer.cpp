/*
 * Plays clips by name on a single layer, fading from one to the next. The fader's ids are indices
 * into `clips` and also the mixer's clip numbers, so `BindNewClips` has to run before a new clip
 * is started. `Advance` moves the clips on, passes their events and hands their weights to the
 * mixer.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/data/Description.h"

namespace qh {

using animation::Fader;

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Description<ClipPlayer>& player) {
    player.Base<Animated>().Field("clips", &ClipPlayer::clips).Field("playOnEnable", &ClipPlayer::playOnEnable);
    player.Field("returnTime", &ClipPlayer::returnTime);
    player.Method("Play", &ClipPlayer::Play).Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Created() {
    BindNewClips();
}

void ClipPlayer::Enabled() {
    Animated::Enabled();
    if (!playOnEnable.empty()) {
        Play(playOnEnable);
    }
}

void ClipPlayer::Disabled() {
    Animated::Disabled();
    // Drops the clip without a fade, so that enabling again does not resume it.
    fader.Start(Fader::kNothing, 0);
}

bool ClipPlayer::Has(std::string_view name) const {
    // The list may hold empty entries until `BindNewClips` removes them.
    return std::ranges::any_of(clips, [name](const Asset<AnimationClip>& clip) { return clip && clip->name == name; });
}

void ClipPlayer::Add(const Asset<AnimationClip>& clip) {
    if (clip && !Has(clip->name)) {
        clips.push_back(clip);
    }
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    // Also removes empty entries, which the search below could not look into.
    BindNewClips();
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found == clips.end()) {
        throw std::logic_error(fmt::format("{} has no clip \"{}\"", Object().Path(), name));
    }
    // A clip that is under way is left alone, but one that has played to its end starts again.
    if (!IsPlaying(name)) {
        fader.Start(static_cast<int>(found - clips.begin()), HasPose() ? seconds : 0);
    }
}

void ClipPlayer::Stop() {
    // Stopping twice must not begin the return fade anew.
    if (fader.Current().id != Fader::kNothing) {
        fader.Start(Fader::kNothing, returnTime);
    }
}

bool ClipPlayer::IsPlaying() const {
    const Fader::Playing& current = fader.Current();
    // A clip that does not loop counts as playing through its first round, so at 1.02 rounds it is
    // over.
    return current.id != Fader::kNothing && (mixer.Clip(current.id).loop || current.rounds <= 1);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return IsPlaying() && mixer.Clip(fader.Current().id).name == name;
}

void ClipPlayer::Advance(float seconds) {
    fader.Fade(seconds);
    const bool stopped = fader.Current().id == Fader::kNothing;
    for (Fader::Playing& playing : fader.All()) {
        if (playing.id == Fader::kNothing) {
            continue;
        }
        const AnimationClip& clip = mixer.Clip(playing.id);
        const double before = playing.rounds;
        // After a stop, the clips hold still while they fade out. Otherwise 0.5 s of a 2 s clip
        // adds 0.25 rounds.
        playing.rounds += stopped ? 0 : seconds / clip.length;
        if (&playing == &fader.Current()) {
            Pass(clip, before, playing.rounds);
        }
        mixer.Add(playing.id, playing.rounds, playing.weight);
    }
    mixer.EndLayer();
}

// The mixer numbers clips in the order of binding, which is their order here.
void ClipPlayer::BindNewClips() {
    // Done before binding, since removing an entry later would shift the indices away from the
    // mixer's numbers.
    std::erase(clips, nullptr);
    for (; boundCount < clips.size(); ++boundCount) {
        mixer.Bind(clips[boundCount], Object());
    }
}

}  // namespace qh
