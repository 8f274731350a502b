/*
 * Runs the callback list for a shape when the shape changes.
 */
#include "game/interface/hud/legacy/Indicator.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Indicator);

void Indicator::Describe(Description<Indicator>& indicator) {
    indicator.Field("onBox", &Indicator::onBox)
        .Field("onArrow", &Indicator::onArrow)
        .Method("Activate", &Indicator::Activate);
}

void Indicator::SetIndicatorType(IndicatorType type) {
    // The type starts out empty, so even the first BOX runs its callbacks; asking for it again in
    // later frames does nothing.
    if (indicatorType != type) {
        (type == IndicatorType::ARROW ? onArrow : onBox).Invoke();
    }
    indicatorType = type;
}

}  // namespace qh
