#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Fitter;
class Label;
class Layout;
class Picture;
class Rect;
class WishBox;

/// The wish panel: a column of boxes that slides up until only the current one is in view, or down to show them all.
class DayProgress : public Component {
public:
    static void Describe(Description<DayProgress>& progress);

    void FirstFrame() override;
    void Frame() override;

    /// Works out where the panel belongs; it slides there unless `instant`.
    void Apply(bool instant);
    void Switch();

    void HideBoxes() const;
    /// Empty when none is shown.
    Ref<WishBox> LastShownBox() const;
    /// The first hidden box, or else a new one.
    Ref<WishBox> FreeBox();

    Ref<Label> lblDay;
    Ref<Picture> imgState;  ///< The arrow that says which way it will slide.
    Ref<Rect> wishesPanel;
    Vec2 showPos{0};
    Vec2 hidePos{0};
    Vec2 targetPos{0};
    std::vector<Ref<WishBox>> lblWishes;  ///< The first is copied for new boxes.
    bool showed = false;                  ///< Whether all the boxes are in view.
    Ref<Fitter> fitter;
    Ref<Layout> layout;
    std::vector<Ref<WishBox>> active;  ///< The shown boxes, as of the last `Apply`.
};

}  // namespace qh
