#include "game/interface/economy/BabyPortrait.h"

#include "engine/data/Description.h"
#include "engine/render/Material.h"
#include "engine/ui/Picture.h"

namespace qh {

REGISTER_COMPONENT(BabyPortrait);

void BabyPortrait::Describe(Description<BabyPortrait>& portrait) {
    portrait.Field("skin", &BabyPortrait::skin);
}

void BabyPortrait::SetSkin(const Material& material, Color tint) const {
    skin->SetColor(material.color * tint);
    skin->SetEnabled(true);
}

}  // namespace qh
