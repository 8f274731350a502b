/*
 * Switches the objects of the two end-of-day panels and fills in their texts. The caller decides
 * the outcome and passes in plain values; nothing is remembered here apart from what the scene
 * objects themselves hold. Most references are used without a check, so the scene must set them.
 */
#include "game/days/EndPanels.h"

#include "engine/data/Description.h"
#include "engine/data/Text.h"
#include "engine/ui/Label.h"
#include "game/core/localization/LocalizeText.h"
#include "game/interface/hud/FlyingCoin.h"

namespace qh {

void EndPanels::Describe(Description<EndPanels>& panels) {
    panels.Field("finishGameMenu", &EndPanels::finishGameMenu)
        .Field("pnlSucceess", &EndPanels::pnlSucceess)
        .Field("btnX5", &EndPanels::btnX5)
        .Field("btnNo", &EndPanels::btnNo)
        .Field("lblReward", &EndPanels::lblReward)
        .Field("coinTemplate", &EndPanels::coinTemplate)
        .Field("gameOverMenu", &EndPanels::gameOverMenu)
        .Field("btnContinue", &EndPanels::btnContinue)
        .Field("btnSkip", &EndPanels::btnSkip)
        .Field("btnNoThanks", &EndPanels::btnNoThanks)
        .Field("btnFinish", &EndPanels::btnFinish)
        .Field("skipPanel", &EndPanels::skipPanel);
}

// `btnNo` is not touched here, so it keeps the state it had before.
void EndPanels::ShowSuccess(int crystals) const {
    finishGameMenu->SetActive(true);
    pnlSucceess->SetActive(true);
    btnX5->SetActive(true);
    ShowReward(crystals);
}

void EndPanels::ShowReward(int crystals) const {
    lblReward->text = std::to_string(crystals);
}

void EndPanels::HideRewardButtons() const {
    btnX5->SetActive(false);
    btnNo->SetActive(false);
}

// Continue excludes both skip and finish, and `btnNoThanks` starts hidden either way. The menu is
// activated last, when its buttons are already right.
void EndPanels::ShowFailure(bool canContinue) const {
    btnContinue->SetActive(canContinue);
    btnSkip->SetActive(!canContinue);
    btnNoThanks->SetActive(false);
    btnFinish->SetActive(!canContinue);
    gameOverMenu->SetActive(true);
}

void EndPanels::SetContinueSeconds(int seconds) const {
    for (const Ref<LocalizeText>& text : gameOverMenu->GetAllInChildren<LocalizeText>(Hidden::Include)) {
        if (text->key == "continue") {
            // The order matters: localizing first brings in the text with its "%%", which is then
            // filled, so "+%% s" with 30 becomes "+30 s". Destroying the component keeps a later
            // localization from bringing the "%%" back; it also means that a second call finds
            // nothing to fill.
            text->Localize();
            text->textField->text = Replaced(text->textField->text, "%%", std::to_string(seconds));
            Destroy(text);
        }
    }
}

}  // namespace qh
