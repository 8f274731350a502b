/*
 * Compares the screen's shape with 16:9 in every frame and, the narrower it is, makes the element
 * smaller but wider in canvas units.
 */
#include "game/interface/hud/Scaler.h"

#include "engine/data/Description.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr float kWide = 16.0F / 9;
constexpr float kNarrow = 4.0F / 3;
constexpr float kShrinkWhenNarrow = 0.25F;
constexpr float kWidthMissingWhenNarrow = 480;  ///< Canvas units.

}  // namespace

REGISTER_COMPONENT(Scaler);

void Scaler::Describe(Description<Scaler>& scaler) {
    scaler.Field("rt", &Scaler::rt);
}

void Scaler::Frame() {
    rt = rt ? rt : Get<Rect>();
    const Vec2 screen = Platform::Current().GetScreen().Size();
    // 0 at 16:9 or wider, 1 at 4:3 and 0.5 at 14:9, where the scale becomes 0.875 and the extra
    // width 240.
    const float narrowness = std::max(0.0F, (kWide - screen.x / screen.y) / (kWide - kNarrow));
    if (const Vec3 scale(1 - kShrinkWhenNarrow * narrowness); scale != GetTransform().LocalScale()) {
        GetTransform().SetLocalScale(scale);
    }
    rt->SetExtraSize({kWidthMissingWhenNarrow * narrowness, 0});
}

}  // namespace qh
