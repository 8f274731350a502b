/*
 * Puts one look, be it skin, eyes, hair colour or hair style, on the baby models that the game
 * controller holds. Each component carries the data of its look and exposes Apply under that name
 * in its description. Nothing is remembered here; applying another look of the same kind goes
 * through the same setters again.
 */
#include "game/interface/economy/Looks.h"

#include "engine/data/Description.h"
#include "game/days/GameController.h"
#include "game/interface/economy/BabyPortrait.h"
#include "game/interface/economy/BabySettings.h"

namespace qh {
namespace {

const std::vector<Ref<BabySettings>>& BabyModels() {
    return GameController::Instance().babySettings;
}

}  // namespace

REGISTER_COMPONENT(SkinSettings);
REGISTER_COMPONENT(EyesSettings);
REGISTER_COMPONENT(HairColorSettings);
REGISTER_COMPONENT(HairStyleSettings);

void SkinSettings::Describe(Description<SkinSettings>& skin) {
    skin.Field("mat", &SkinSettings::mat).Method("Apply", &SkinSettings::Apply);
}

void SkinSettings::Apply() const {
    for (const Ref<BabySettings>& model : BabyModels()) {
        model->SetSkin(mat, kWhite);
    }
    // The portrait is not reached through the list of models, so it gets the skin separately.
    BabyPortrait::ChooseSkin(mat, kWhite);
}

void EyesSettings::Describe(Description<EyesSettings>& eyes) {
    eyes.Field("mat", &EyesSettings::mat).Method("Apply", &EyesSettings::Apply);
}

void EyesSettings::Apply() const {
    for (const Ref<BabySettings>& model : BabyModels()) {
        model->SetEyes(mat, kWhite);
    }
}

void HairColorSettings::Describe(Description<HairColorSettings>& color) {
    color.Field("styles", &HairColorSettings::styles).Method("Apply", &HairColorSettings::Apply);
}

void HairColorSettings::Apply() const {
    for (const Ref<BabySettings>& model : BabyModels()) {
        // The position in the list is the number of the hair style: three materials dye styles 0,
        // 1 and 2, whichever of them is worn.
        for (int style = 0; style < std::ssize(styles); ++style) {
            model->SetHair(styles[style], style);
        }
    }
}

void HairStyleSettings::Describe(Description<HairStyleSettings>& hair) {
    hair.Field("style", &HairStyleSettings::style).Method("Apply", &HairStyleSettings::Apply);
}

// Hands over only the number; the materials of the styles come from HairColorSettings.
void HairStyleSettings::Apply() const {
    for (const Ref<BabySettings>& model : BabyModels()) {
        model->SetHairStyle(style);
    }
}

}  // namespace qh
