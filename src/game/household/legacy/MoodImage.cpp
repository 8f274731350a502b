/*
 * Keeps a face above its target by projecting the target's position at each frame, and removes its
 * own object once the target is gone. `Set` picks the sprite and may start a fade, with `fade`
 * holding the routine so that two do not overlap.
 */
#include "game/household/legacy/MoodImage.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "game/household/legacy/Fade.h"

namespace qh {

REGISTER_COMPONENT(MoodImage);

void MoodImage::Describe(Description<MoodImage>& mood) {
    mood.Field("sprites", &MoodImage::sprites)
        .Field("target", &MoodImage::target)
        .Field("image", &MoodImage::image)
        .Field("currentSprite", &MoodImage::currentSprite)
        .Field("offset", &MoodImage::offset)
        .Field("size", &MoodImage::size)
        .Method("Set", &MoodImage::Set)
        .Method("SetSize", &MoodImage::SetSize);
}

void MoodImage::Created() {
    image = image ? image : Get<Picture>();
    Set(currentSprite);
}

void MoodImage::Frame() {
    if (!target) {
        Destroy(Object());
        return;
    }
    // Screen pixels become canvas units: pixel 600 at a scale factor of 2 lands at 300.
    Get<Rect>()->SetPosition(Vec2(Camera::Main()->WorldToScreen(target->Position() + offset)) / Canvas::ScaleFactor());
}

void MoodImage::Set(int id) {
    if (sprites.empty()) {
        return;
    }
    const int last = static_cast<int>(sprites.size()) - 1;
    // Out-of-range ids take the nearest end: with four sprites, 7 becomes 3, which is also the one
    // that fades away.
    currentSprite = std::clamp(id, 0, last);
    image->sprite = sprites[currentSprite];
    if (!fade && currentSprite == last) {
        fade = StartRoutine(Fade(image, 0, {.seconds = 1, .delay = 1}));
    } else if (!fade && image->color.a == 0) {
        fade = StartRoutine(Fade(image, 1, {.seconds = 1}));
    }
}

void MoodImage::SetSize(float value) {
    size = value;
    emoji_size = size * Platform::Current().GetScreen().Size().x;
}

}  // namespace qh
