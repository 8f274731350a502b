#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace qh {

class Ability;

/// Starts the ability next to it on a virtual button or a key of its own.
class AbilityActivator : public Component {
public:
    static void Describe(Description<AbilityActivator>& activator);

    void Created() override;
    void Frame() override;

    std::string activationButton;
    Key key = Key::None;

private:
    Ref<Ability> ability;
};

}  // namespace qh
