#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Presses a row of virtual buttons, one after the other.
class Test : public Component {
public:
    static void Describe(Description<Test>& test);

    /// Ignored while a run is going on.
    void Execute();

    std::vector<std::string> buttons;
    std::vector<float> delays;  ///< Seconds after each button.

private:
    Routine PressAll() const;

    RoutineHandle running;
};

}  // namespace qh
