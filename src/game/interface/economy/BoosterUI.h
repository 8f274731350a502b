#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Booster;
class Label;
class Picture;

/// The card on which a booster for the next day is bought, with a video or with crystals.
class BoosterUI : public Component {
public:
    static void Describe(Description<BoosterUI>& card);

    void Enabled() override;
    void Frame() override;

    /// Without a booster the card hides.
    void SetBooster(Ref<Booster> offered);
    void OnlyForCrystals();
    void Buy();
    void ShowInfo();

    Ref<Picture> icon;
    Ref<SceneObject> btnBuyWAds;
    Ref<SceneObject> btnBuyWCrystals;
    Ref<SceneObject> btnActive;  ///< The mark of a bought booster.
    Ref<Label> price;
    Ref<SceneObject> pnlDescription;
    Ref<Label> lblDescription;
    Ref<Label> lblShortDescription;
    Ref<Booster> booster;

private:
    void ShowOnly(Ref<SceneObject> button) const;
    void Grant();
    void OnVideoWatched();

    bool buyed = false;
    bool onlyForCrystals = false;
    bool hideInfo = false;
    bool skip = false;  ///< Keeps the tap that opened the description from closing it.
};

}  // namespace qh
