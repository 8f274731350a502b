#pragma once

#include "engine/data/Assets.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace qh {

/// An unlit picture in the world, centred on its object. It reads the right way round when seen along the z axis.
class SpriteVisual : public Visual {
public:
    static void Describe(Description<SpriteVisual>& visual);

    void Draw(FrameBuilder& frame) override;

    Asset<Sprite> sprite;
    Color color;
    float height = 1;  ///< Metres before the object's scale; the width follows from the picture.
    bool facesCamera = false;
    bool glows = false;  ///< Adds its light to what is behind it.
};

}  // namespace qh
