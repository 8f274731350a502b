#pragma once

#include <vector>

#include "game/interface/services/ads/AdsProvider.h"

namespace qh {

class AdsController;
class Dropdown;
class Label;

/// A developer's panel for trying each provider with each type of ad.
class ControlScript : public Component {
public:
    static void Describe(Description<ControlScript>& panel);

    void FirstFrame() override;

    /// For the panel's lists and buttons.
    void AdsProviderSelected(int index);
    void AdTypeSelected(int index);
    void ShowAd();
    void LoadScene(int buildIndex);

    Ref<Dropdown> adsProvider;
    Ref<Dropdown> adType;
    std::vector<Ref<AdsProvider>> providers;
    Ref<AdsController> adsController;
    Ref<Label> lblReady;

private:
    void Check();
    AdType ChosenType() const;
};

}  // namespace qh
