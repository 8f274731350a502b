/*
 * Turns a data file into a machine whose parts refer to each other by index instead of by name.
 * `Load` runs a fresh `Reader`, which reads the parameters first, then the top level as layer 0,
 * then the extra layers in file order; names are resolved only against what has been read before
 * them. Bad input ends in `Fail` on the node at fault, with the known names passed along where a
 * name is unknown. `Holds` and `FindParameter` serve the finished machine.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <charconv>

#include "engine/data/Text.h"
#include "engine/data/Values.h"

namespace qh {
namespace {

using Condition = StateMachine::Condition;

constexpr float kUsualFade = 0.2F;  ///< Seconds.

template <class Named>
std::size_t IndexOf(const DataNode& node, std::string_view kind, std::string_view name, const std::vector<Named>& all) {
    std::vector<std::string_view> known;
    for (const Named& each : all) {
        if (each.name == name) {
            // The names passed so far double as the index: a match on the third entry finds two in
            // `known`. With duplicates the first wins.
            return known.size();
        }
        known.emplace_back(each.name);
    }
    node.Fail(UnknownName(kind, name, known));
}

/// One value may stand for a list of one.
std::span<const DataNode> OneOrMany(const DataNode* node) {
    if (node == nullptr) {
        return {};
    }
    return node->IsList() ? std::span(node->AsList()) : std::span(node, 1);
}

/// Fills a machine from its file.
class Reader {
public:
    StateMachine Read(const DataNode& root) {
        root.AllowOnly({"parameters", "states", "transitions", "layers"});
        if (const DataNode* parameters = root.Find("parameters")) {
            for (const DataNode& node : parameters->AsMap()) {
                ReadParameter(node);
            }
        }
        // The parameters must be in by now, as states and transitions look them up. The root's
        // allowed keys leave out `weightBy`, so layer 0 has no weight parameter.
        ReadLayer(root);
        for (const DataNode& layer : OneOrMany(root.Find("layers"))) {
            layer.AllowOnly({"weightBy", "states", "transitions"});
            ReadLayer(layer);
        }
        return std::move(machine);
    }

private:
    void ReadParameter(const DataNode& node) {
        // `trigger` and `false` start at 0, `true` at 1, and other text is read as a number: `2.5`
        // starts at 2.5.
        StateMachine::Parameter parameter{.name = node.Key(), .isTrigger = node.AsText() == "trigger"};
        if (node.AsText() == "true") {
            parameter.start = 1;
        } else if (!parameter.isTrigger && node.AsText() != "false") {
            parameter.start = node.AsFloat();
        }
        machine.parameters.push_back(parameter);
    }

    std::optional<std::size_t> ParameterAt(const DataNode& map, std::string_view key) const {
        const DataNode* node = map.Find(key);
        if (node == nullptr) {
            return std::nullopt;
        }
        return IndexOf(*node, "parameter", node->AsText(), machine.parameters);
    }

    void ReadLayer(const DataNode& node) {
        StateMachine::Layer layer{.weightBy = ParameterAt(node, "weightBy")};
        for (const DataNode& state : node.At("states").AsMap()) {
            layer.states.push_back(ReadState(state));
        }
        if (layer.states.empty()) {
            node.Fail("expected at least one state");
        }
        // Transitions come after the states because they name them; they can reach only states of
        // their own layer.
        for (const DataNode& transition : OneOrMany(node.Find("transitions"))) {
            layer.transitions.push_back(ReadTransition(transition, layer));
        }
        machine.layers.push_back(std::move(layer));
    }

    StateMachine::State ReadState(const DataNode& node) {
        node.AllowOnly({"clip", "blendTo", "blendBy", "speed", "speedBy"});
        StateMachine::State state{
            .name = node.Key(), .blendBy = ParameterAt(node, "blendBy"), .speedBy = ParameterAt(node, "speedBy")};
        ReadIfGiven(node, "speed", state.speed);
        // Either blend key makes this a pair of clips, and then `clip`, `blendTo` and `blendBy`
        // must all be there. The last `At` is called just for its check.
        if (state.blendBy || node.Find("blendTo") != nullptr) {
            state.clips = {ReadClip(node.At("clip"), state.name), ReadClip(node.At("blendTo"), state.name)};
            node.At("blendBy");
        } else if (const DataNode* clip = node.Find("clip")) {
            state.clips = {ReadClip(*clip, state.name)};
        }
        return state;
    }

    int ReadClip(const DataNode& node, const std::string& stateName) {
        // A map is a clip written out in place and read under its state's name; anything else
        // refers to a clip asset.
        machine.clips.push_back(node.IsMap() ? std::make_shared<AnimationClip>(AnimationClip::Read(node, stateName))
                                             : ReadAs<Asset<AnimationClip>>(node));
        if (!machine.clips.back()) {
            node.Fail("expected a clip");
        }
        return static_cast<int>(machine.clips.size()) - 1;
    }

    StateMachine::Transition ReadTransition(const DataNode& node, const StateMachine::Layer& layer) const {
        node.AllowOnly({"from", "to", "when", "exitTime", "fade"});
        const auto stateOf = [&layer](const DataNode& name) {
            return static_cast<int>(IndexOf(name, "state", name.AsText(), layer.states));
        };
        StateMachine::Transition transition{.to = stateOf(node.At("to")), .fade = kUsualFade};
        std::ranges::transform(OneOrMany(node.Find("from")), std::back_inserter(transition.from), stateOf);
        for (const DataNode& condition : OneOrMany(node.Find("when"))) {
            transition.conditions.push_back(ReadCondition(condition));
        }
        ReadIfGiven(node, "fade", transition.fade);
        if (const DataNode* exitTime = node.Find("exitTime")) {
            transition.exitTime = exitTime->AsFloat();
        } else if (transition.conditions.empty()) {
            // With neither condition nor exit time the transition waits for one full round; with
            // conditions alone it has no exit time to wait for.
            transition.exitTime = 1;
        }
        return transition;
    }

    Condition ReadCondition(const DataNode& node) const {
        constexpr auto kSigns = std::to_array<std::string_view>({"==", "!=", "<", ">"});
        const auto [first, rest] = SplitAt(node.AsText(), ' ');
        const bool negated = first == "not";
        // `Open` becomes unequal to 0 and `not Open` equal to 0, as `value` keeps its default.
        Condition condition{.parameter = IndexOf(node, "parameter", negated ? rest : first, machine.parameters),
                            .test = negated ? Condition::Test::Equal : Condition::Test::Unequal};
        if (negated || rest.empty()) {
            return condition;
        }
        const auto [sign, number] = SplitAt(rest, ' ');
        const auto* known = std::ranges::find(kSigns, sign);
        const char* end = number.data() + number.size();
        // `Posture == 1` splits into `Posture`, `==` and `1`. The number must be used up to its
        // last character, so `1x` fails.
        if (known == kSigns.end() || number.empty() ||
            std::from_chars(number.data(), end, condition.value).ptr != end) {
            node.Fail(R"(expected a condition such as "Open", "not Open" or "Posture == 1")");
        }
        // Works because `kSigns` lists the signs in the order of `Test`; a change to one needs the
        // same in the other.
        condition.test = static_cast<Condition::Test>(known - kSigns.begin());
        return condition;
    }

    StateMachine machine;
};

}  // namespace

bool StateMachine::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal:
            // Exact comparison suits switches, which start as 0 or 1; a computed number may miss
            // by a rounding.
            return actual == value;
        case Test::Unequal:
            return actual != value;
        case Test::Less:
            return actual < value;
        case Test::Greater:
            break;
    }
    return actual > value;
}

StateMachine StateMachine::Load(const std::string& name) {
    return Reader().Read(DataNode::Load(name));
}

std::optional<std::size_t> StateMachine::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - parameters.begin());
}

}  // namespace qh
