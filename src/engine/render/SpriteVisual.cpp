/*
 * Adds its picture to the frame as a quad, made of a centre and two half edges in world space, if
 * the box round it is seen.
 */
#include "engine/render/SpriteVisual.h"

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"

namespace qh {

REGISTER_COMPONENT(SpriteVisual);

void SpriteVisual::Describe(Description<SpriteVisual>& visual) {
    visual.Field("sprite", &SpriteVisual::sprite)
        .Field("color", &SpriteVisual::color)
        .Field("height", &SpriteVisual::height)
        .Field("facesCamera", &SpriteVisual::facesCamera)
        .Field("glows", &SpriteVisual::glows);
}

void SpriteVisual::Draw(FrameBuilder& frame) {
    if (!sprite) {
        return;
    }
    Mat4 pose = GetTransform().DrawnMatrix();
    if (facesCamera) {
        // Keeps the object's position and scale but replaces its rotation with the view's.
        pose = Compose(pose[3], frame.List().view.rotation, GetTransform().WorldScale());
    }
    // Scales the picture to `height` and keeps its proportions: 200 by 100 pixels at height 1
    // gives halves of 1 and 0.5. The object's scale comes in through `pose`.
    const Vec2 half = sprite->Size() * (height / 2 / sprite->Size().y);
    if (frame.Sees(Bounds::Around({}, {half, 0}).Moved(pose))) {
        frame.List().sprites.push_back(
            {pose[3], pose[0] * half.x, pose[1] * half.y, color, sprite.Shared(), glows, frame.IsInFront(Object())});
    }
}

}  // namespace qh
