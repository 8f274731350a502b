#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// The click sound, for buttons whose own action makes none.
class ButtonSound : public Component {
public:
    static void Describe(Description<ButtonSound>& sound);

    void Play() const;
};

/// The click sound and a medium vibration, with which the interface answers a button.
void PlayClickFeedback();

}  // namespace qh
