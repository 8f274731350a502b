/*
 * Answers what the player can see of the interface: how opaque an element is, which part of it
 * shows, and which element is in front at a pixel. The first two start at an element and climb to
 * the canvas that paints it, gathering fading groups and masks on the way. The last goes down from
 * the canvases in painting order, passing opacity along, and reads the sprites' own pixels.
 * Everything below `kFaintest` counts as unseen.
 */
#include "playtest/skills/Drawn.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Picture.h"

namespace qh::playtest {
namespace {

bool IsScaledAway(const SceneObject& object) {
    const Vec3 scale = object.GetTransform().LocalScale();
    return scale.x == 0 || scale.y == 0;
}

/// What the object itself paints, before any fading group.
float OwnAlpha(const SceneObject& object) {
    float alpha = 0;
    // A picture filled to 0 paints nothing. The sprite's clear pixels are not looked at here, only
    // in `AlphaAt`.
    if (const Picture* picture = FindEnabledPart<Picture>(object); picture != nullptr && picture->Fill() > 0) {
        alpha = picture->color.a;
    }
    if (const Label* label = FindEnabledPart<Label>(object); label != nullptr && !label->text.empty()) {
        alpha = std::max(alpha, label->color.a);
    }
    return alpha;
}

float GroupOpacity(const SceneObject& object) {
    const OpacityGroup* group = FindEnabledPart<OpacityGroup>(object);
    return group != nullptr ? Saturate(group->opacity) : 1;
}

/// The canvas that paints the element, or none when it is not painted.
const Canvas* PaintingCanvas(const SceneObject& element) {
    for (const SceneObject* each = &element; each != nullptr; each = each->Parent().Get()) {
        // The nearest canvas decides. Each object below it must be switched on and have a size, or
        // the element is not painted even though its canvas runs.
        if (const Canvas* canvas = FindPart<Canvas>(*each)) {
            return canvas->IsRunning() ? canvas : nullptr;
        }
        if (!each->IsSwitchedOn() || IsScaledAway(*each)) {
            return nullptr;
        }
    }
    return nullptr;
}

/// How opaque each pixel of a picture is, top row first.
struct Opacity {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alphas;
};

/// Only the alpha of each pixel is kept, a quarter of the picture, since every picture that is shown stays.
Opacity OpacityOf(const Pixels& pixels) {
    Opacity opacity{pixels.width, pixels.height, {}};
    opacity.alphas.reserve(pixels.bytes.size() / Pixels::kChannels);
    // Alpha is the last channel of each pixel, so with four channels the loop reads bytes 3, 7, 11
    // and so on.
    for (std::size_t alpha = Pixels::kChannels - 1; alpha < pixels.bytes.size(); alpha += Pixels::kChannels) {
        opacity.alphas.push_back(pixels.bytes[alpha]);
    }
    return opacity;
}

/// Of a sprite, decoded once.
const Opacity& AlphaOf(const Sprite& sprite) {
    // Kept by image name for the whole run, so two images must not share a name. The references
    // handed out stay valid, since a map does not move its entries when it grows.
    static std::map<std::string, Opacity, std::less<>> decoded;
    auto found = decoded.find(sprite.image.Name());
    if (found == decoded.end()) {
        found = decoded.emplace(sprite.image.Name(), OpacityOf(sprite.image.Decode())).first;
    }
    return found->second;
}

/// Where a point of the box falls along one axis of a sprite that may be sliced: the borders keep their size.
float TexelAlong(float point, float low, float high, float texels, float borderLow, float borderHigh, float scale) {
    // For a box from 0 to 200, a sprite of 100 texels and borders of 20 at scale 1, point 10 gives
    // texel 10 and point 190 gives 90. Point 100 lies halfway along the stretched middle and gives
    // 20 + 0.5 * 60 = 50.
    const float fromLow = point - low;
    const float fromHigh = high - point;
    if (fromLow < borderLow * scale) {
        return fromLow / scale;
    }
    if (fromHigh < borderHigh * scale) {
        return texels - fromHigh / scale;
    }
    const float middle = (high - low) - (borderLow + borderHigh) * scale;
    // When the borders fill the whole box there is no middle to divide by.
    const float share = middle > 0 ? (fromLow - borderLow * scale) / middle : 0;
    return borderLow + share * (texels - borderLow - borderHigh);
}

/// The sprite's own alpha at a point of the box, 0..1.
float SpriteAlphaAt(const Picture& picture, const Box& box, Vec2 point) {
    const Sprite& sprite = *picture.sprite;
    const Opacity& pixels = AlphaOf(sprite);
    if (pixels.width == 0 || pixels.height == 0) {
        return 0;
    }
    const SliceBorders& borders = sprite.borders;
    const float scale = picture.borderScale;
    const Vec2 size = sprite.Size();
    const float x = TexelAlong(point.x, box.min.x, box.max.x, size.x, borders.left, borders.right, scale);
    const float y = TexelAlong(point.y, box.min.y, box.max.y, size.y, borders.bottom, borders.top, scale);
    // A point on the far edge gives a texel equal to the size, hence the clamp. Rows are stored
    // from the top while y grows upwards, so in a picture 64 high y = 0 is row 63.
    const int column = std::clamp(static_cast<int>(x), 0, pixels.width - 1);
    const int row = std::clamp(pixels.height - 1 - static_cast<int>(y), 0, pixels.height - 1);
    constexpr float kFullAlpha = 255;
    return static_cast<float>(pixels.alphas[(static_cast<size_t>(row) * pixels.width) + column]) / kFullAlpha;
}

/// How opaque the object's own painting is at a point of its box.
float AlphaAt(const SceneObject& object, const Box& box, Vec2 point) {
    float alpha = 0;
    if (const Picture* picture = FindEnabledPart<Picture>(object); picture != nullptr && picture->Fill() > 0) {
        // A picture without a sprite is a plain block of its colour. A label counts as painted
        // over its whole box, gaps between the letters included.
        alpha = picture->color.a * (picture->sprite ? SpriteAlphaAt(*picture, box, point) : 1);
    }
    if (const Label* label = FindEnabledPart<Label>(object); label != nullptr && !label->text.empty()) {
        alpha = std::max(alpha, label->color.a);
    }
    return alpha;
}

/// Visits in the order of painting, as the painter does, and keeps the last element drawn at the pixel.
void FindDrawnAt(const SceneObject& object, const Box& parentBox, Vec2 pixel, float opacity,
                 Ref<SceneObject>& frontmost) {
    if (IsScaledAway(object)) {
        return;
    }
    opacity *= GroupOpacity(object);
    // Groups can only lower the opacity on the way down, so nothing below can show either: 0.5
    // under 0.15 leaves 0.075.
    if (opacity < kFaintest) {
        return;
    }
    const Box box = Element::BoxOf(object, parentBox);
    const Vec2 point(object.GetTransform().PointToLocal({pixel, 0}));
    const bool isInside = !box.IsEmpty() && box.Contains(point);
    // Overwrites what was found before, since whatever is painted later covers it. The object's
    // own alpha is not handed to its children; only groups fade them.
    if (isInside && opacity * AlphaAt(object, box, point) >= kFaintest) {
        frontmost = const_cast<SceneObject&>(object);
    }
    // Only a mask cuts its children off. Without one they may reach outside their parent's box, so
    // the search goes on.
    if (!isInside && FindEnabledPart<Mask>(object) != nullptr) {
        return;
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (Element::IsShownWithParent(*child)) {
            FindDrawnAt(*child, box, pixel, opacity, frontmost);
        }
    }
}

}  // namespace

float DrawnOpacity(const SceneObject& element) {
    if (!element.IsActive() || PaintingCanvas(element) == nullptr) {
        return 0;
    }
    float opacity = OwnAlpha(element);
    for (const SceneObject* each = &element; each != nullptr && opacity > 0; each = each->Parent().Get()) {
        opacity *= GroupOpacity(*each);
        // The canvas's own group still counts; anything above the canvas does not. A colour alpha
        // of 0.8 under two groups of 0.5 gives 0.2, which is still seen.
        if (FindPart<Canvas>(*each) != nullptr) {
            break;
        }
    }
    return opacity;
}

std::optional<Box> DrawnBox(const SceneObject& element) {
    const Canvas* canvas = PaintingCanvas(element);
    const Ref<Rect> rect = element.GetInParents<Rect>();
    if (canvas == nullptr || canvas->space != CanvasSpace::Screen || !rect) {
        return std::nullopt;
    }
    Box drawn = rect->WorldBox().Overlap({{}, Platform::Current().GetScreen().Size()});
    // The element's own mask is left out, as the search starts at its parent. A box from 50 to 150
    // under a mask from 0 to 100 keeps 50 to 100.
    for (Ref<SceneObject> above = element.Parent(); above && !FindPart<Canvas>(*above); above = above->Parent()) {
        if (FindEnabledPart<Mask>(*above) != nullptr) {
            drawn = drawn.Overlap(above->Get<Rect>()->WorldBox());
        }
    }
    if (drawn.IsEmpty()) {
        return std::nullopt;
    }
    return drawn;
}

bool IsDrawn(const SceneObject& element) {
    return DrawnOpacity(element) >= kFaintest && DrawnBox(element).has_value();
}

std::optional<Box> DrawnPartOf(const SceneObject& element) {
    if (IsDrawn(element)) {
        return DrawnBox(element);
    }
    // Depth first, and the box of a single descendant rather than of all together. So a button
    // with a clear background is found by its text or icon.
    for (const Ref<SceneObject>& child : element.Children()) {
        if (const std::optional<Box> drawn = DrawnPartOf(*child)) {
            return drawn;
        }
    }
    return std::nullopt;
}

Ref<SceneObject> DrawnElementAt(Vec2 pixel) {
    Ref<SceneObject> frontmost;
    // One result is carried through all canvases from back to front, so a nearer canvas replaces
    // what a farther one drew at the pixel.
    for (const Ref<Canvas>& canvas : Canvas::BackToFront()) {
        if (canvas->IsRunning() && canvas->space == CanvasSpace::Screen) {
            FindDrawnAt(canvas->Object(), {}, pixel, 1, frontmost);
        }
    }
    return frontmost;
}

}  // namespace qh::playtest
