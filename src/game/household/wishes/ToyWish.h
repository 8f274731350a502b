#pragma once

#include "game/household/wishes/Wish.h"

namespace qh {

class Toy;

/// A wish for one particular toy, drawn from those in the house.
class ToyWish : public Wish {
public:
    void Init() override;
    bool Check(std::string_view evName, const EventData& data) const override;

    void PickNewToy();
    void SetToy(Ref<Toy> wished);
    /// Picks another toy whenever the wished one is gone.
    Routine ReplaceMissingToy();

    Ref<Toy> toy;
};

}  // namespace qh
