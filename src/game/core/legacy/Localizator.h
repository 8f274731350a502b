#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qh {

class Label;

/// Localises several labels, each by the key at the same position.
class Localizator : public Component {
public:
    static void Describe(Description<Localizator>& localizator);

    void FirstFrame() override { Localize(); }
    void Localize();

    std::vector<Ref<Label>> lables;
    std::vector<std::string> names;
};

}  // namespace qh
