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

}  // namespace qh
