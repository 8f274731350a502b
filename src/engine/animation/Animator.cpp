/*
 * Plays a state machine: in each `Advance`, every layer first takes at most one transition, and
 * then moves on and mixes the states that its fader holds. `values` runs parallel to the machine's
 * parameters and `faders` to its layers, and a fader's ids are indices into the layer's states.
 * `Created` sizes the faders and binds the clips, which has to happen before the first `Advance`.
 * Parameters are shared by all layers, so what one layer uses up is gone for the next.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Description.h"

namespace qh {

using animation::Fader;

namespace {

constexpr float kEvenBlend = 0.5F;

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Description<Animator>& animator) {
    animator.Base<Animated>().Field("machine", &Animator::machine).Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::Created() {
    // Without a machine `faders` stays empty, so `Advance` and `IsInState` have nothing to loop
    // over.
    if (!machine) {
        return;
    }
    FillParameters();
    faders.resize(machine->layers.size());
    // States refer to clips by number, and the mixer numbers them in the order of binding, so this
    // must keep the machine's order.
    for (const Asset<AnimationClip>& clip : machine->clips) {
        mixer.Bind(clip, Object());
    }
    // A ragdoll also moves bones that no clip does.
    for (std::size_t index = 0; index < EnumNames(HumanBone{}).size(); ++index) {
        if (const Ref<Transform> bone = Bone(static_cast<HumanBone>(index))) {
            mixer.Remember(bone->Object());
        }
    }
}

void Animator::Disabled() {
    Animated::Disabled();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Other parameters keep their values while the component is disabled.
        values[i] = machine->parameters[i].isTrigger ? 0 : values[i];
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = machine ? machine->FindParameter(name) : std::nullopt;
    if (!parameter) {
        return 0;
    }
    // Before anything has filled `values`, the parameter's start value stands in.
    return values.empty() ? machine->parameters[*parameter].start : values[*parameter];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = machine ? machine->FindParameter(name) : std::nullopt) {
        FillParameters();
        values[*parameter] = value;
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // Covers a share of the remaining way that depends on time, not on the number of calls. From 0
    // to 1 with both times at 0.1, the first call gives about 0.63 and the second about 0.86.
    // Without a damp time the value is set at once.
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

bool Animator::IsInState(std::string_view name) const {
    for (std::size_t i = 0; i < faders.size(); ++i) {
        // Before the first pose the answer is state 0, in which `Advance` is going to start.
        const int state = HasPose() ? faders[i].Current().id : 0;
        if (machine->layers[i].states[static_cast<std::size_t>(state)].name == name) {
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    for (std::size_t i = 0; i < faders.size(); ++i) {
        if (!HasPose()) {
            faders[i].Start(0, 0);
        }
        FollowTransition(machine->layers[i], faders[i]);
        PlayLayer(machine->layers[i], faders[i], seconds);
    }
}

// Another component's `Created` may set parameters before this one's has run.
void Animator::FillParameters() {
    // Begins after the values that exist, so those already set survive and a further call adds
    // nothing.
    for (std::size_t i = values.size(); i < machine->parameters.size(); ++i) {
        values.push_back(machine->parameters[i].start);
    }
}

float Animator::ValueOr(std::optional<std::size_t> parameter, float otherwise) const {
    return parameter ? values[*parameter] : otherwise;
}

bool Animator::MayTake(const StateMachine::Transition& transition, const Fader::Playing& current) const {
    const auto holds = [this](const auto& condition) { return condition.Holds(values[condition.parameter]); };
    const auto isTrigger = [this](const auto& condition) { return machine->parameters[condition.parameter].isTrigger; };
    // From any state, only a trigger leads back into the same one: a lasting condition would restart it every frame.
    const bool leadsOn = transition.from.empty()
                             ? transition.to != current.id || std::ranges::any_of(transition.conditions, isTrigger)
                             : std::ranges::count(transition.from, current.id) > 0;
    // `rounds` goes on counting through loops, so an exit time of 0.9 holds from then on, not just
    // near the end of each round. Without conditions the exit time alone decides.
    return leadsOn && (!transition.exitTime || current.rounds > *transition.exitTime) &&
           std::ranges::all_of(transition.conditions, holds);
}

void Animator::FollowTransition(const StateMachine::Layer& layer, Fader& fader) {
    // When several transitions are possible, the first in the layer's list wins.
    const auto taken =
        std::ranges::find_if(layer.transitions, [&](const auto& each) { return MayTake(each, fader.Current()); });
    if (taken == layer.transitions.end()) {
        return;
    }
    for (const StateMachine::Condition& condition : taken->conditions) {
        if (machine->parameters[condition.parameter].isTrigger) {
            // Using a trigger clears it at once, so layers further down no longer see it in this
            // frame.
            values[condition.parameter] = 0;
        }
    }
    fader.Start(taken->to, HasPose() ? taken->fade : 0);
}

void Animator::PlayLayer(const StateMachine::Layer& layer, Fader& fader, float seconds) {
    fader.Fade(seconds);
    for (Fader::Playing& playing : fader.All()) {
        const StateMachine::State& state = layer.states[static_cast<std::size_t>(playing.id)];
        const float played = seconds * std::max(state.speed * ValueOr(state.speedBy, 1), 0.0F);
        if (state.clips.empty()) {
            // Without a clip there is no length to divide by, so rounds are seconds here, and an
            // exit time of 2 means two seconds at normal speed.
            playing.rounds += played;
            continue;
        }
        const AnimationClip& first = mixer.Clip(state.clips.front());
        const AnimationClip& second = mixer.Clip(state.clips.back());
        const float blend = Saturate(ValueOr(state.blendBy, 0));
        const double before = playing.rounds;
        // Both clips share one round, which keeps them in step. With lengths of 1 s and 2 s and a
        // blend of 0.5 a round lasts 1.5 s, so 0.3 s moves on by 0.2.
        playing.rounds += played / Lerp(first.length, second.length, blend);
        if (&playing == &fader.Current()) {
            // Only the current state raises events, and only from the clip that weighs more; at
            // exactly one half it is the second. Otherwise a blend of two walks would raise each
            // footstep twice.
            Pass(blend < kEvenBlend ? first : second, before, playing.rounds);
        }
        const float weight = playing.weight * Saturate(ValueOr(layer.weightBy, 1));
        // In a state with one clip, front and back are the same, and the two shares add up to the
        // full weight.
        mixer.Add(state.clips.front(), playing.rounds, weight * (1 - blend));
        mixer.Add(state.clips.back(), playing.rounds, weight * blend);
    }
    mixer.EndLayer();
}

}  // namespace qh
