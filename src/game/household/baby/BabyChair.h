#pragma once

#include "game/household/baby/BabyFurniture.h"

namespace qh {

/// The high chair, which seats the baby.
class BabyChair : public BabyFurniture {
public:
    static void Describe(Description<BabyChair>& chair);

    void SitBaby(Ref<Item> item) { Receive(item, Posture::Sit); }

private:
    void OnPlaced() override;
};

}  // namespace qh
