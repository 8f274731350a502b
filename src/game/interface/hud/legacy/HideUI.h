#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Shows or hides a list of interface objects together.
class HideUI : public Component {
public:
    static void Describe(Description<HideUI>& hider);

    void Switch();

    std::vector<Ref<SceneObject>> list;
    bool state = true;  ///< They are shown.
};

}  // namespace qh
