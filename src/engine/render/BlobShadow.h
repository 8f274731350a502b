#pragma once

#include <vector>

#include "engine/physics/Casts.h"
#include "engine/render/Visual.h"

namespace qh {

/// A soft patch of shade on the fixed surface below something that moves. It spreads and fades with the height.
class BlobShadow : public Visual {
public:
    static void Describe(Description<BlobShadow>& shadow);

    void Draw(FrameBuilder& frame) override;

    float radius = 0.25F;    ///< Metres before the object's scale; about twice the thing's own.
    float strength = 0.45F;  ///< 0..1, at the middle and on the ground.
    Vec3 center;             ///< The middle of the thing, in the object's space.

private:
    /// Null when there is none within reach.
    const CastHit* FindGround(Vec3 middle);

    std::vector<CastHit> hits;
};

}  // namespace qh
