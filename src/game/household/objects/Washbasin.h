#pragma once

#include "engine/data/Assets.h"
#include "game/household/objects/Dock.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

struct AnimationClip;
class Water;

/// Holds her hands, or what is in them, under the running tap.
class Washbasin : public Dock, public IAppropriatanceProvider {
public:
    static void Describe(Description<Washbasin>& basin);

    /// While the water runs, anything but the baby; bare hands too.
    bool IsAppropriate(Ref<Item> offered) const override;
    void ApplyItem(Ref<Item> offered);

    Asset<AnimationClip> washHandLeft;
    Asset<AnimationClip> washHandRight;
    Asset<AnimationClip> washItem;
    Ref<Water> water;

private:
    float ReachOut(const PlayerController& hands) const override;

    Ref<Item> item;  ///< Empty while she washes her hands.
};

}  // namespace qh
