#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;

/// Shows the best result of the old score game.
class HighScore : public Component {
public:
    static void Describe(Description<HighScore>& highScore);
    static int Score();
    static void SetScore(int score);

    void Created() override;

    Ref<Label> text;
};

}  // namespace qh
