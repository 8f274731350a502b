#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

namespace qh {

/// Takes the opacity of a picture or a label from what it is now to `alpha`.
template <class Graphic>
Routine Fade(Ref<Graphic> graphic, float alpha, TweenSettings settings) {
    const float start = graphic->color.a;
    return Tween(settings, [=](float progress) { graphic->color.a = Lerp(start, alpha, progress); });
}

}  // namespace qh
