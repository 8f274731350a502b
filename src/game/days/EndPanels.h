#pragma once

#include "engine/scene/Component.h"

namespace qh {

class FlyingCoin;
class Label;

/// The success panel and the failure panel, and which of their buttons show when.
struct EndPanels {
    static void Describe(Description<EndPanels>& panels);

    void ShowSuccess(int crystals) const;
    void ShowReward(int crystals) const;
    void HideRewardButtons() const;
    void ShowFailure(bool canContinue) const;
    /// Writes the seconds that a continue gives into the failure panel's texts, for good.
    void SetContinueSeconds(int seconds) const;

    Ref<SceneObject> finishGameMenu;
    Ref<SceneObject> pnlSucceess;
    Ref<SceneObject> btnX5;
    Ref<SceneObject> btnNo;
    Ref<Label> lblReward;
    Ref<FlyingCoin> coinTemplate;

    Ref<SceneObject> gameOverMenu;
    Ref<SceneObject> btnContinue;
    Ref<SceneObject> btnSkip;
    Ref<SceneObject> btnNoThanks;
    Ref<SceneObject> btnFinish;
    Ref<SceneObject> skipPanel;
};

}  // namespace qh
