#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;

/// Localises the label on its own object; the text written in the scene is the default.
class LocalizeText : public Component {
public:
    static void Describe(Description<LocalizeText>& localize);

    void FirstFrame() override { Localize(); }
    void Localize();

    Ref<Label> textField;
    std::string key;
};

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
