/*
 * Registers the picture component and describes its fields and setters.
 */
#include "engine/ui/Picture.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"

namespace qh {

REGISTER_COMPONENT(Picture);

void Picture::Describe(Description<Picture>& picture) {
    // `fill` is described as the raw value, so one outside 0..1 is kept as written and limited
    // when `Fill()` reads it.
    picture.Field("sprite", &Picture::sprite)
        .Field("color", &Picture::color)
        .Field("fill", &Picture::fill)
        .Field("fillFrom", &Picture::fillFrom)
        .Field("keepAspect", &Picture::keepAspect)
        .Field("borderScale", &Picture::borderScale)
        .Field("cornerRadius", &Picture::cornerRadius)
        .Method("SetFill", &Picture::SetFill)
        .Method("SetSprite", &Picture::SetSprite)
        .Method("SetColor", &Picture::SetColor);
}

}  // namespace qh
