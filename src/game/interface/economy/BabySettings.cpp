/*
 * Writes shop choices onto the meshes of a baby model. Skin and eyes each paint two parts alike,
 * so that face matches body and one eye the other. Hair is split in two: one call sets a style's
 * material, the other chooses which style is visible, and neither relies on the other having run.
 */
#include "game/interface/economy/BabySettings.h"

#include "engine/data/Description.h"
#include "engine/render/MeshVisual.h"

namespace qh {
namespace {

void Paint(MeshVisual& part, const Material& material, Color tint) {
    part.material = material;
    part.color = tint;
}

}  // namespace

REGISTER_COMPONENT(BabySettings);

void BabySettings::Describe(Description<BabySettings>& settings) {
    settings.Field("body", &BabySettings::body)
        .Field("face", &BabySettings::face)
        .Field("eyesLeft", &BabySettings::eyesLeft)
        .Field("eyesRight", &BabySettings::eyesRight)
        .Field("hair", &BabySettings::hair);
}

void BabySettings::SetSkin(const Material& material, Color tint) const {
    Paint(*body, material, tint);
    Paint(*face, material, tint);
}

void BabySettings::SetEyes(const Material& material, Color tint) const {
    Paint(*eyesLeft, material, tint);
    Paint(*eyesRight, material, tint);
}

void BabySettings::SetHair(const Material& material, int style) const {
    // A style outside the list is ignored, and the mesh's tint is left alone.
    if (style >= 0 && style < std::ssize(hair)) {
        hair[style]->material = material;
    }
}

void BabySettings::SetHairStyle(int style) const {
    for (int i = 0; i < std::ssize(hair); ++i) {
        hair[i]->Object().SetActive(i == style);
    }
}

}  // namespace qh
