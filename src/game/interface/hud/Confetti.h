#pragma once

#include "engine/math/Color.h"
#include "engine/math/RandomStream.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
class Rect;

/// Lets confetti flutter down over the screen, in front of the panels, each time that its canvas is shown.
class Confetti : public Component {
public:
    static void Describe(Description<Confetti>& confetti);

    void Enabled() override;

    Ref<Picture> scrap;  ///< Hidden, anchored to the top, and copied for each piece.
    int count = 0;
    std::vector<Color> colors;

private:
    Routine Flutter(Ref<Rect> piece);

    RandomStream random;  ///< Its own, since it only changes the picture.
};

}  // namespace qh
