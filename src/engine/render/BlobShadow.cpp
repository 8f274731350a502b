#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"

namespace qh {
namespace {

constexpr float kReach = 2.5F;     ///< Metres of height at which it has faded away.
constexpr float kHeadroom = 0.1F;  ///< Metres, so that the ray does not start inside what the thing stands on.
constexpr float kLift = 0.013F;    ///< Metres; clears what lies flat on the ground without a collider.
constexpr Color kShade{0.42F, 0.2F, 0.15F};

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::Describe(Description<BlobShadow>& shadow) {
    shadow.Field("radius", &BlobShadow::radius)
        .Field("strength", &BlobShadow::strength)
        .Field("center", &BlobShadow::center);
}

void BlobShadow::Draw(FrameBuilder& frame) {
    const Vec3 middle = GetTransform().DrawnMatrix() * Vec4(center, 1);
    const float size = radius * GetTransform().WorldScale().x;
    const Bounds column{middle - Vec3(size, kReach, size), middle + size};
    if (!frame.Sees(column) || frame.IsInFront(Object())) {
        return;
    }
    const CastHit* ground = FindGround(middle);
    if (ground == nullptr) {
        return;
    }
    const float height = FractionBetween(size, kReach, ground->distance);
    const Quat tilt = RotationBetween(kUp, ground->normal);
    QuadDraw& quad = frame.List().groundShadows.emplace_back();
    quad.center = ground->point + ground->normal * kLift;
    quad.right = tilt * kRight * (size * (1 + height));
    quad.up = tilt * kForward * (size * (1 + height));
    quad.color = kShade.WithAlpha(strength * (1 - height) * (1 - height));
}

const CastHit* BlobShadow::FindGround(Vec3 middle) {
    CastRayAll(middle + kUp * kHeadroom, -kUp, kReach, hits,
               {.hitsTriggers = false, .ignoredTree = Object(), .forDrawing = true});
    const auto fixed = std::ranges::find_if(hits, [](const CastHit& hit) { return !hit.collider->AttachedBody(); });
    return fixed != hits.end() ? &*fixed : nullptr;
}

}  // namespace qh
