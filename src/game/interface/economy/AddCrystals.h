#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// The developers' free-crystal button.
class AddCrystals : public Component {
public:
    static void Describe(Description<AddCrystals>& button);

    void Add() const;

    int amount = 1000;
};

}  // namespace qh
