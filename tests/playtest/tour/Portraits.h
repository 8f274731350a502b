#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Takes one picture of a figure in each of the states that it is expected to show.
class Portraits {
public:
    /// `states` are those of the figure's `Animator`, or the clips of its `ClipPlayer`.
    Portraits(Pilot& painter, const Component& sitter, std::vector<std::string> states);

    /// All the states of a machine such as "animations/figures/baby.yaml".
    static std::vector<std::string> StatesOf(const std::string& machine);

    /// Keeps her eyes on the figure until it has shown the state `last`.
    void WatchUntil(std::string_view last);
    /// The same, from that place on the floor.
    void WatchUntil(std::string_view last, Vec2 place);
    /// A setback when a state has not been seen.
    void ExpectAll() const;

private:
    bool IsIn(std::string_view state) const;
    void Follow();

    Pilot& pilot;
    Ref<const SceneObject> figure;
    std::vector<std::string> unseen;
};

}  // namespace qh::playtest
