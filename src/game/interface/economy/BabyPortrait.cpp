/*
 * Recolours drawn babies through one colour shared for the run. `ChooseSkin` only stores that
 * colour; each portrait reads it at its next `Follow`, so nothing has to keep a list of portraits.
 */
#include "game/interface/economy/BabyPortrait.h"

#include <algorithm>
#include <optional>

#include "engine/data/Description.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RunLocal.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

struct ChosenSkin {
    std::optional<Color> color;
};

}  // namespace

REGISTER_COMPONENT(BabyPortrait);

void BabyPortrait::Layer::Describe(Description<Layer>& layer) {
    layer.Field("picture", &Layer::picture).Field("skin", &Layer::skin);
}

void BabyPortrait::Describe(Description<BabyPortrait>& portrait) {
    portrait.Field("picture", &BabyPortrait::picture).Field("layers", &BabyPortrait::layers);
}

void BabyPortrait::ChooseSkin(const Material& material, Color tint) {
    RunLocal<ChosenSkin>().color = material.color * tint;
}

void BabyPortrait::Follow() const {
    const std::optional<Color>& chosen = RunLocal<ChosenSkin>().color;
    // Matches on the sprite shown at this moment; the first layer with it wins.
    const auto layer = std::ranges::find(layers, picture->sprite, &Layer::picture);
    const Ref<Picture> skin = Get<Picture>();
    const bool shown = chosen.has_value() && layer != layers.end();
    // `layer` may be the end iterator, so it is read only inside this branch.
    if (shown) {
        skin->SetSprite(layer->skin);
        skin->SetColor(*chosen);
    }
    // Switches off the picture component alone, not the object that it shares with this one.
    skin->SetEnabled(shown);
}

}  // namespace qh
