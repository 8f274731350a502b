#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct Material;
struct Sprite;

/// Makes a drawn baby wear the skin chosen in the shop, as the models do. It sits on a picture laid over `picture`,
/// which it shows as the skin layer of whatever `picture` shows, tinted with the chosen skin. A picture that has no
/// layer, such as another need's icon on a bar that any need may take, is left as drawn.
class BabyPortrait : public Component {
public:
    /// A picture of the baby and its skin alone, as its shade on white, which `art/sprites` writes beside it.
    struct Layer {
        static void Describe(Description<Layer>& layer);

        Asset<Sprite> picture;
        Asset<Sprite> skin;
    };

    static void Describe(Description<BabyPortrait>& portrait);

    /// For every drawn baby, now and later in the run. Until then they keep the skin that they were drawn with.
    static void ChooseSkin(const Material& material, Color tint);

    void Enabled() override { Follow(); }
    void FirstFrame() override { Follow(); }
    /// The picture may have changed in the frame, as the rating's does with each star.
    void AfterFrame() override { Follow(); }

    Ref<Picture> picture;
    std::vector<Layer> layers;

private:
    void Follow() const;
};

}  // namespace qh
