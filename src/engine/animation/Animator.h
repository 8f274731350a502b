#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/Fader.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/StateMachine.h"

namespace qh {

/// Plays a `StateMachine` on the objects below it. A parameter that the machine lacks reads as 0, and setting it does
/// nothing. Disabling or hiding it clears the triggers, and it then starts over without fading, from the rest pose.
class Animator : public Animated {
public:
    static void Describe(Description<Animator>& animator);

    void Created() override;
    void Disabled() override;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Only moves towards `value`, so as to get there in about `dampTime` seconds when called every frame.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }

    /// Whether any layer is in that state, or fading into it.
    bool IsInState(std::string_view name) const;
    /// Empty when the figure lacks it.
    Ref<Transform> Bone(HumanBone bone) const { return FindBone(Object(), bone); }

private:
    void Advance(float seconds) override;
    void FillParameters();
    float ValueOr(std::optional<std::size_t> parameter, float otherwise) const;
    bool MayTake(const StateMachine::Transition& transition, const animation::Fader::Playing& current) const;
    void FollowTransition(const StateMachine::Layer& layer, animation::Fader& fader);
    void PlayLayer(const StateMachine::Layer& layer, animation::Fader& fader, float seconds);

    Asset<StateMachine> machine;
    std::vector<float> values;
    std::vector<animation::Fader> faders;  ///< One to a layer.
};

}  // namespace qh
