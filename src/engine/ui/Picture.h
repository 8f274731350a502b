#pragma once

#include <array>

#include "engine/data/Assets.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace qh {

struct Sprite;

/// Where a partly filled picture starts. `Clockwise` starts at twelve o'clock.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, Clockwise };

constexpr auto EnumNames(FillFrom /*tag*/) {
    return std::to_array<std::string_view>({"Left", "Right", "Bottom", "Top", "Clockwise"});
}

/// Shows a sprite, or without one a plain colour, in its object's box. A sprite with borders is drawn nine-slice.
class Picture : public Component {
public:
    static void Describe(Description<Picture>& picture);

    /// The share that is shown, 0..1.
    float Fill() const { return Saturate(fill); }
    void SetFill(float amount) { fill = amount; }
    void SetSprite(const Asset<Sprite>& value) { sprite = value; }
    void SetColor(Color value) { color = value; }

    Asset<Sprite> sprite;
    Color color;  ///< Multiplies the sprite.
    FillFrom fillFrom = FillFrom::Left;
    bool keepAspect = false;
    float borderScale = 1;   ///< Canvas units to a pixel of a nine-slice border.
    float cornerRadius = 0;  ///< Canvas units; rounds a plain colour.

private:
    float fill = 1;
};

}  // namespace qh
