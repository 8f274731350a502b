#pragma once

#include <optional>

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

enum class IndicatorType { BOX, ARROW };

/// Follows a target as a box or as an arrow; its two callback lists change its look.
class Indicator : public Component {
public:
    static void Describe(Description<Indicator>& indicator);

    void Created() override { SetIndicatorType(IndicatorType::BOX); }

    void SetIndicatorType(IndicatorType type);
    bool Active() const { return Object().IsActive(); }
    void Activate(bool value) { Object().SetActive(value); }
    /// Our indicators show no text.
    void SetDistanceText(float /*value*/) {}
    void SetTextRotation(Quat /*rotation*/) {}

    CallbackList<> onBox;
    CallbackList<> onArrow;
    std::optional<IndicatorType> indicatorType;  ///< Written through `SetIndicatorType`.
};

}  // namespace qh
