#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Layout;
class Picture;
class Rect;
struct Sprite;

/// The row with an icon for each wish of the day.
class WishesProgress : public Component {
public:
    enum class State { Unknown, Current, Done };

    static void Describe(Description<WishesProgress>& progress);

    void Frame() override;

    void SetNumVisible(size_t count) const;
    /// Also shows the icons before it. An icon that the row does not have is ignored.
    void SetState(size_t index, State state) const;

    Ref<Layout> group;
    std::vector<Ref<Picture>> icons;  ///< It is their parents that are shown and hidden.
    float iconSize = 64;              ///< Canvas units, as are the next two.
    float spacing = 36;
    float padding = 32;
    Asset<Sprite> done;
    Asset<Sprite> current;
    Asset<Sprite> unknown;
    Ref<Rect> rt;  ///< The group's.
    int mode = 0;  ///< 0 spreads the icons over the row; any other fits the row to the icons.
};

}  // namespace qh
