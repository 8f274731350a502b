#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/Visual.h"

namespace qh {

enum class LightKind {
    Point,    ///< Also brightens what is baked.
    Sun,      ///< Shines along its object's z axis.
    Ambient,  ///< From all round: `color` from above and `groundColor` from below.
};

inline constexpr std::array<std::string_view, 3> kLightKindNames{"Point", "Sun", "Ambient"};

constexpr const auto& EnumNames(LightKind /*kind*/) {
    return kLightKindNames;
}

/// Light on what is not baked. A scene without a sun or an ambient light gets those that suit the baked rooms.
class Light : public Visual {
public:
    static void Describe(Description<Light>& light);

    void Draw(FrameBuilder& frame) override;

    LightKind kind = LightKind::Point;
    Color color;
    Color groundColor;
    float intensity = 1;  ///< At 1, white light adds a surface's whole colour.
    float range = 4;      ///< Metres before the object's scale, for a point light.
    float flicker = 0;    ///< 0..1, the share of the intensity that wavers like a fire.
};

}  // namespace qh
