#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct Material;

/// A drawn baby, such as the one on the day's panels, that takes the skin chosen in the shop as the models do.
class BabyPortrait : public Component {
public:
    static void Describe(Description<BabyPortrait>& portrait);

    /// Until it is called, the picture keeps the skin that it was drawn with.
    void SetSkin(const Material& material, Color tint) const;

    Ref<Picture> skin;  ///< Laid over the picture: the skin's shade on white, and clear elsewhere.
};

}  // namespace qh
