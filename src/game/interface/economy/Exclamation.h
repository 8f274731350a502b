#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Shop;
class Wallet;

/// Marks the shop's button while the crystals suffice to unlock something.
class Exclamation : public Component {
public:
    static void Describe(Description<Exclamation>& exclamation);

    void FirstFrame() override;

    void Check(Ref<Wallet> wallet);

    Ref<SceneObject> mark;
    Ref<Shop> shop;
};

}  // namespace qh
