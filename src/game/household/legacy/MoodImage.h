#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct Sprite;

/// A face on the screen that hovers over an object, and goes when the object does.
class MoodImage : public Component {
public:
    static void Describe(Description<MoodImage>& mood);

    void Created() override;
    void Frame() override;

    /// The last sprite fades away after a moment; any other brings the face back.
    void Set(int id);
    void SetSize(float value);

    std::vector<Asset<Sprite>> sprites;
    Ref<Transform> target;
    Ref<Picture> image;
    int currentSprite = 0;
    Vec3 offset{0, 2, 0};
    float size = 0.5F;     ///< A share of the screen's width.
    float emoji_size = 0;  ///< The same in pixels.

private:
    RoutineHandle fade;
};

}  // namespace qh
