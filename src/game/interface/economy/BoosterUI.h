#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Booster;
class Label;
class Picture;

/// The card on which a booster is offered, for a video or for crystals.
class BoosterUI : public Component {
public:
    static void Describe(Description<BoosterUI>& card);

    void Enabled() override;
    void Frame() override;

    /// Without a booster, the card hides.
    void SetBooster(Ref<Booster> offered);
    void Buy();
    void OnlyForCrystals();
    void ShowInfo();

    Ref<Picture> icon;
    Ref<SceneObject> btnBuyWAds;
    Ref<SceneObject> btnBuyWCrystals;
    Ref<SceneObject> btnActive;
    Ref<Label> price;
    Ref<Booster> booster;
    Ref<SceneObject> pnlDescription;
    Ref<Label> lblDescription;
    Ref<Label> lblShortDescription;
    bool buyed = false;
    bool onlyForCrystals = false;
};

}  // namespace qh
