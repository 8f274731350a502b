#pragma once

#include "game/days/tutorials/PausingPanel.h"

namespace qh {

class Rect;

/// A lesson's message. It leaves by its animation, or shrinks away to a point of the screen.
class TutorialPanel : public PausingPanel {
public:
    static void Describe(Description<TutorialPanel>& message);

    void AfterFrame() override;
    void OnEvent(const AnimationEvent& event) override;

    void Show();
    void Hide();

    bool collapse = false;  ///< It leaves by flying to `endPos`.
    Ref<Rect> panel;        ///< The part that moves.
    Ref<Rect> startPos;
    Ref<Rect> endPos;

private:
    float DistanceToEnd() const;

    bool collapsing = false;
    float startDist = 0;  ///< Pixels.
};

}  // namespace qh
