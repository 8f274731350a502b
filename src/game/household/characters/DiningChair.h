#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// The chair from which she keeps the chat guest company.
class DiningChair : public Component {
public:
    static void Describe(Description<DiningChair>& chair);

    void OnSit() { sitting = true; }
    void OnStand() { sitting = false; }

    bool sitting = false;
};

}  // namespace qh
