#pragma once

#include "game/household/baby/BabyFurniture.h"

namespace qh {

/// Lays the baby down to sleep. During a day it does so only when the baby wishes it, and then for good.
class Cot : public BabyFurniture {
public:
    static void Describe(Description<Cot>& cot);

    void LieBaby(Ref<Item> item);

private:
    void OnPlaced() override;
};

}  // namespace qh
