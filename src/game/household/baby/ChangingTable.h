#pragma once

#include "game/household/baby/BabyFurniture.h"

namespace qh {

/// Lays the baby down, and offers its nappy for as long as it lies there.
class ChangingTable : public BabyFurniture {
public:
    static void Describe(Description<ChangingTable>& table);

    void FirstFrame() override;
    void LieBaby(Ref<Item> item) { Receive(item, Posture::Lie); }

private:
    void OnPlaced() override;
    void Vacate() override;
};

}  // namespace qh
