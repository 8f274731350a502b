#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace qh {

class Rate;
class RateMethod;

/// Asks once for a rating, at the moment of the first method that the player has not put off. It survives scene loads.
class RateUs : public Component {
public:
    static constexpr std::string_view kRatedKey = "Rated";
    static constexpr std::string_view kMethodKey = "RateMethod";

    static void Describe(Description<RateUs>& rateUs);

    void Created() override;
    void FirstFrame() override { Init(); }

    /// Chooses a method and runs it.
    void Init();

    /// Opens the panel for the method with that `index`. False in a scene that has no panel.
    bool ShowRatePanel(int methodIndex);

    inline static Ref<RateUs> instance;

    Ref<Rate> ratePanel;  ///< It goes with Main; each new copy of this component hands over the new one.
    std::vector<Ref<RateMethod>> methods;
    bool test = false;  ///< The method is drawn at random once, and then kept.
    int method = -1;    ///< The running one's position in `methods`.

private:
    int TestMethod() const;
    int FirstMethodLeft() const;
    void OnRated(int methodIndex, int stars);
};

}  // namespace qh
