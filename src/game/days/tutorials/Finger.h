#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;
class Rect;

/// Points at an on-screen button, with a glow around it and a few words in a bubble.
class Finger : public Component {
public:
    static void Describe(Description<Finger>& finger);

    void Enabled() override { LayOut(); }
    void Disabled() override;

    /// An empty text hides the bubble. A hidden finger arranges itself when it is shown.
    void Set(Ref<Rect> btn, std::string_view words);

    Ref<Rect> glow;
    Ref<SceneObject> hint;
    Ref<Label> hintText;
    Ref<Rect> highlightedButton;
    std::string text;
    Ref<Rect> rt;     ///< The picture of the finger.
    float k1 = 0.8F;  ///< How far the bubble stands off, in diagonals of the button.
    float k2 = 1;     ///< The same factor again, upwards only.

private:
    void LayOut() const;
};

}  // namespace qh
