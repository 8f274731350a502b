#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/data/Assets.h"

namespace qh {

/// What an `Animator` plays and when: an asset, in the YAML form that docs/animation.md describes.
struct StateMachine {
    /// Numbers and switches are all kept as floats.
    struct Parameter {
        std::string name;
        float start = 0;
        bool isTrigger = false;  ///< The transition that it sets off clears it.
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool Holds(float actual) const;

        std::size_t parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    /// Plays nothing, one clip, or two in step with each other.
    struct State {
        std::string name;
        std::vector<int> clips;  ///< Places in the machine's `clips`.
        std::optional<std::size_t> blendBy;
        float speed = 1;
        std::optional<std::size_t> speedBy;
    };

    struct Transition {
        std::vector<int> from;  ///< Empty for any state.
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< In rounds of the state that is left.
        float fade = 0;                 ///< Seconds.
    };

    /// It starts in its first state, and hides the layers before it in whatever it moves.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::optional<std::size_t> weightBy;
    };

    static StateMachine Load(const std::string& name);

    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Asset<AnimationClip>> clips;
    std::vector<Layer> layers;
};

}  // namespace qh
